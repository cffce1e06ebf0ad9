/*
 * Works out which registered content types no content file uses. TypesPlacedBy walks a content
 * folder and CollectPlaced gathers kind-and-name pairs from each parsed document, at any depth.
 * UnplacedTypes then goes through the type registry and the action registry and keeps the names
 * that are neither in that set nor in the table of types that cannot run here, sorted for a
 * listing. The set is passed in by the caller, so TypesPlacedBy has to run first, and the
 * registries must already be filled, because a name they lack cannot be reported. No state is kept
 * between calls; the table is constant.
 */
#include "app/UnplacedTypes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <system_error>
#include <tuple>

#include "engine/content/TextFile.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/json/Json.h"

namespace holms::app
{
namespace fs = std::filesystem;

namespace
{
// Sorted by name, one line each.
constexpr TypeNotRunHere kTypesNotRunHere[] = {
    {"AchievementsManagerMacDownloader",
     "editor-only: turns the achievements spreadsheet into the Mac store's listing"},
    {"ActionSheetAlertHandler",
     "another platform's: iOS's action sheets answer by option index; elsewhere an action sheet is a confirm "
     "dialog with a plain handler"},
    {"AddOptionsText",
     "editor-only: its one operation makes its label row when the editor builds the options page; play shows "
     "the built row"},
    {"AddStartMenuContinueButton",
     "editor-only: its one operation builds the start menu's new-game row when a panel is built by the "
     "editor's tools; play never builds panels"},
    {"AlertHandler",
     "made by code only: each native dialog makes its own handler object, named for it, and the dialog's "
     "answer reaches only that one; a placed handler is no dialog's address"},
    {"AutoAttachBoatRope",
     "editor-only: hooks a boat's rope to its attachment point when the editor enables it; the level keeps "
     "the hook-up"},
    {"BakedMatchTransform",
     "editor-only: the editor snaps the object to its target; nothing in play asks it"},
    {"BlueprintNotes", "editor-only: authors' notes on a blueprint, no behaviour in the game"},
    {"BlueprintNotesWithLinks",
     "editor-only: authors' notes with links to scene objects, no behaviour in the game"},
    {"BlueprintSpawner", "editor-only: the settings of the editor's blueprint spawning tool"},
    {"BoneSplineMapping", "editor-only: bends a chain of bones along a spline when the editor runs it"},
    {"CharacterSpawnMarker",
     "editor-only: where a character starts and the actions designers plan for it there; nothing in play "
     "reads it"},
    {"ChildMeshCombiner",
     "editor-only: its one operation picks the children that the editor's mesh combining tool bakes "
     "together; play only switches its draw-call flag"},
    {"ChromaManager",
     "another platform's: Razer Chroma keyboard lighting, never initialised without its Windows driver"},
    {"ConstellationLineData",
     "editor-only: its one operation, the hash of a line style, tells the editor that the style changed; "
     "play reads only its fields"},
    {"CopySplinePosition", "editor-only: layout data of the editor's tool that copies a spline place"},
    {"CreditsLayout",
     "editor-only: the credits' sections as the editor builds them from the spreadsheet; its one operation "
     "is that editor build"},
    {"CreditsSocialIcon",
     "editor-only: picks a credits line's icon by its text when the editor builds the credits; play shows "
     "what was built"},
    {"DebugPanelOptionsGenerator",
     "editor-only: a helper of the debug panel's setup, with no behaviour in play"},
    {"DestroyOnSceneChange",
     "no caller: its one operation takes the level left and the level entered, which no event, message or "
     "state-machine action hands on"},
    {"DrawCameraGizmoOnCamera",
     "editor-only: the colour the editor draws a camera's frustum in; the game draws none"},
    {"DrawGizmoCube", "editor-only: a gizmo the editor draws; the game draws none"},
    {"DrawGizmoMesh", "editor-only: a gizmo the editor draws; the game draws none"},
    {"DrawGizmoPlane", "editor-only: a gizmo the editor draws; the game draws none"},
    {"DrawGizmoShpere", "editor-only: a gizmo the editor draws; the game draws none"},
    {"DropdownSelection",
     "made by code only: a dropdown puts one on each item of its list as the list opens (the items come from "
     "no content); a placed one is no list's item, and no dropdown hears it"},
    {"EditModeMirrorTransform", "editor-only: the transform the editor mirrors; nothing in play"},
    {"EditorIntroCameraPreview", "editor-only: the editor's preview of a level intro's timing"},
    {"FindCollisionMeshesForHeirarchy",
     "editor-only: the settings of the editor's tool that finds a model's collision meshes; nothing in play "
     "reads them"},
    {"FocusPuller",
     "editor-only: the camera rig points it at its target only outside play, and nothing reads it; in play "
     "the rig sets the depth of field on the camera's effect controller itself"},
    {"GameBlueprintsManager",
     "editor-only: the level editor's palette of blueprints; the game never loads it"},
    {"GeometryBrushSettings", "editor-only: the settings of the editor's geometry brush"},
    {"GetGradientMesh",
     "editor-only: the settings of the editor's gradient baking for a particle system's mesh; nothing in "
     "play reads them"},
    {"GlobalEditorSettings", "editor-only: the editor's folder of noded-geometry blueprints"},
    {"HashTagCleaner", "editor-only: the editor's tag clean-up tool, with no data or behaviour in the game"},
    {"IPhoneXMasking",
     "another platform's: the iPhone X's notch overlay, which nothing on this screen shows"},
    {"IncrementRenderQueue",
     "no behaviour in this build: it has neither fields nor operations, and nothing looks for it"},
    {"InteractiveObjectData", "editor-only: tools build highlight curves from it; nothing reads it in play"},
    {"KartridgeInit", "another platform's: the Kartridge store's start-up, with no behaviour here"},
    {"LadderClimbHelper", "editor-only: the authoring data the level editor builds a ladder from"},
    {"LayoutBlueprintOnSpline",
     "editor-only: layout data of the editor's tool that lays blueprints along a spline"},
    {"LerpCameras", "editor-only: names a camera for the editor to blend toward; nothing in play reads it"},
    {"LightmappingSettingsData",
     "editor-only: light-baking settings, read only when the editor bakes lighting"},
    {"MapLevelFogMask",
     "editing data: a map level's fog copy, whose mesh and strength only the editor's fog tools set; nothing "
     "in play reads or writes them"},
    {"MenuHolmObject",
     "no caller: nothing in the game switches a menu level spot on or off; the menu's level strip only reads "
     "its level and its place"},
    {"MeshGradientBaker",
     "editor-only: its one operation finds the mesh that the editor's gradient baking tool wrote for a "
     "source mesh; nothing in play asks"},
    {"NodedGeometry",
     "editor-only: baked node points that the editor's node-group tools lay spline nodes on"},
    {"NodedGeometryManager",
     "editor-only: the scene's manager of baked geometry, which only the editor's tools ask for"},
    {"NodedGeometryNodeTension", "editor-only: per-node tensions for the editor's node-group tools"},
    {"PS4PauseTimeOnSystemUI",
     "another platform's: the PS4's pause under its system interface, with no behaviour here"},
    {"PaintBucketColourProvider",
     "no caller: nothing in the game sets a provider's colour; the jumper's splash only asks whether a "
     "bucket has one (Holm_Jumper places it)"},
    {"PanelCreator",
     "editor-only: builds a page of option rows and chains their navigation when the editor asks; play uses "
     "the built page"},
    {"ParticlePoolManager",
     "no caller: its one operation takes a place and a particles blueprint, which no message or "
     "state-machine "
     "action carries (a message carries one number or one object), and no code asks it"},
    {"PerformanceLight",
     "no caller: a mark on lights that the phone build could do without, which nothing in this build "
     "looks for"},
    {"ProjectNameGenerator",
     "a tool's: a list of names for the developers' tools, which the game never reads"},
    {"QZSplineData", "no caller: per-spline data whose spline and node objects nothing in the game reads"},
    {"QuickRope",
     "editor-only: hangs a rope of links between two ends when the editor runs it; the level keeps the rope"},
    {"QuillSteamworksInit", "another platform's: Steam's start-up, which does nothing without Steam"},
    {"QuillXBoxLiveManager",
     "another platform's: the Xbox Live primary user, which never exists without Xbox Live"},
    {"QuillXboxOneManager", "another platform's: the Xbox One manager, with no behaviour here"},
    {"RotateSplineNodesToLookAtNextNode",
     "editor-only: a tool that turns a spline's nodes when the editor asks"},
    {"SimpleOrderedNodedGeometryGroup",
     "editor-only: its one operation serves the editor's node-group tools; play reads only its preferred "
     "character"},
    {"SpiralSplineLayout", "editor-only: layout data of the editor's tool that lays objects in a spiral"},
    {"SplineAudioVisualiser",
     "editor-only: draws a clip's waveform along a spline in the editor's scene view"},
    {"SplineJumpHelper",
     "editor-only: a jumper's path as the level editor lays it out; nothing in play reads it"},
    {"SplineLookatHelper",
     "editor-only: the level editor places a look-at exchange's hold from it; play reads only its look-at"},
    {"SplineNodeGroup", "editor-only: lays a run of spline nodes onto baked geometry when edited"},
    {"SplinePositionActivator",
     "no caller: it answers the time and clock of its sync point's crossing, which nothing in the game asks"},
    {"SplinePositionTracker",
     "no caller: it moves to a place on a spline only when told, and nothing in the game tells it"},
    {"StageTimeTransition",
     "no caller it can serve: a controller asks a direction only for the period after one the direction "
     "tags, and a transition continues only a locomotion direction's period, so every ask gets no period"},
    {"TandemHandHoldZone",
     "editor-only: the level editor makes and places a hand-hold stretch's holds from it"},
    {"TestCompression", "editor-only: an empty marker of the editor's compression test"},
    {"TestRigidBodiesInEditor",
     "editor-only: the editor's tool that finds rigid bodies resting against colliders"},
    {"TextureScale",
     "editor-only: the editor's data for scaling a mesh's texture coordinates; it does nothing in play"},
    {"ToggleObjectIcon", "editor-only: the icon group the editor shows an object in"},
    {"UIButton",
     "nothing in this build sets it: its two switches are for scene state machines and animations, which "
     "here cannot set a component's property"},
    {"VertexPaintController",
     "editor-only: the paint tools' tags and groups of a scene; nothing in play asks it"},
    {"VertexPaintControllerReference",
     "editor-only: a scene's link to its paint controller by the editor's asset identifier"},
    {"VertexPaintEditorBehaviour", "editor-only: hides its object from the editor's views; nothing in play"},
    {"VertexPaintLayerStackSerialized",
     "editor-only: a paint group's stored layers, reached through an editor path; its one operation checks "
     "them against the group's objects for the editor"},
    {"VertexPaintSerializedMeshes",
     "editor-only: baked mesh copies reached through an editor path; play draws the meshes its scene holds"},
    {"VertexPaintStorageCache",
     "editor-only: a layer stack with its stored paint, from which the editor makes a group to edit"},
    {"VertexPaintStorageCacheInstance",
     "editor-only: links a stored paint cache to the group the editor fills from it"},
    {"XGamingManager",
     "another platform's: the Xbox gaming runtime's events, which nothing raises without it"},
    {"XboxLiveExample",
     "another platform's: an Xbox Live sample's debug label; this build's immediate-mode pass draws no "
     "labels"},
    {"iOSKeyboardCustomController",
     "iOS only: its keystrokes come from the iPhone host's external keyboard text, which this platform does "
     "not deliver (its keyboard is read through the input mapping)"},
    {"iOSLocalisationStrings",
     "editor-only: describes an export of the iOS app's string files, which the editor's tooling writes"},
    {"iOSReviewRequest", "another platform's: the App Store's review prompt, which does nothing elsewhere"},
};

// Object entries hold their components in "components"; states hold their actions in "actions". Both may
// sit at any depth (children, blueprints kept in fields, states of a machine).
void CollectPlaced(const engine::Json& node, std::set<ContentType>& placed)
{
    // Arrays carry no key of their own, so their elements are simply searched in turn. This is
    // also how the walk gets inside the entries of a "components" or "actions" list, which it
    // reaches again through the recursive call at the end of the loop below.
    if (node.is_array())
    {
        for (const engine::Json& element : node)
            CollectPlaced(element, placed);
        return;
    }
    // Strings, numbers, booleans and null end the recursion here. A "type" string met on its own
    // therefore adds nothing; it counts when its object is an entry of one of the two lists.
    if (!node.is_object())
        return;
    for (const auto& [key, value] : node.items())
    {
        // The key alone decides the kind, whatever object it sits in. For example {"components":
        // [{"type": "A", "fsm": {"actions": [{"type": "B"}]}}]} gives component A from the outer
        // list, and the walk through A's own fields then gives action B. A "components" value that
        // is not an array names no type itself but is still searched.
        if ((key == "components" || key == "actions") && value.is_array())
        {
            const ContentTypeKind kind =
                key == "components" ? ContentTypeKind::Component : ContentTypeKind::StateMachineAction;
            for (const engine::Json& entry : value)
            {
                // The tests run from left to right and each makes the next one valid: the entry
                // must be an object before a key is looked up, and the key must exist before its
                // value is read as a string. Entries that fail are skipped here without stopping
                // the others. Repeated types collapse in the set.
                if (entry.is_object() && entry.contains("type") && entry["type"].is_string())
                    placed.insert(ContentType{kind, entry["type"].get<std::string>()});
            }
        }
        // This runs for each value, including the lists just read, because an entry's fields can
        // hold further objects with components or actions of their own. Making it the else branch
        // of the test above would lose everything nested inside a component or an action.
        CollectPlaced(value, placed);
    }
}

// Returns true when the file was read, parsed and has an object at its top level. A file whose top
// level is an array or a plain value is refused like one that does not parse. Callers use the
// document after a true result and ignore it otherwise.
bool ReadDocument(const fs::path& file, engine::Json& document)
{
    std::string text;
    // ReadTextFile needs somewhere to put its message, but the text is dropped here: the caller
    // learns that the file failed, not why.
    std::string error;
    // The order matters: the text is parsed after a successful read, and the document's shape is
    // tested after a successful parse.
    return engine::ReadTextFile(file, text, error) && engine::ParseJson(text, document) &&
           document.is_object();
}

// Compares the end of the whole file name, because path::extension would give ".json" for scenes,
// blueprints and assets alike. "road.scene.json" ends with ".scene.json", while "road.json" does
// not. The comparison is case-sensitive.
bool EndsWith(const fs::path& file, std::string_view end)
{
    // filename() returns a temporary path that lives until the end of this full expression, so the
    // view into it is valid for ends_with. Keeping that view in a local variable would leave it
    // dangling on the next line.
    return std::string_view(file.filename().native()).ends_with(end);
}
}  // namespace

std::span<const TypeNotRunHere> TypesNotRunHere()
{
    // The span looks into a constant array of static storage whose texts are string literals, so
    // callers may keep it, and the views in it, for the life of the program.
    return kTypesNotRunHere;
}

std::string_view ContentTypeKindName(ContentTypeKind kind)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind)
    {
        case ContentTypeKind::Component:
            return "component";
        case ContentTypeKind::DataAsset:
            return "data asset";
        case ContentTypeKind::StateMachineAction:
            return "state-machine action";
    }
    // Reached when the value matches none of the enumerators, for example after a cast from a
    // number; it keeps the function from ending without a result.
    return "type";
}

std::set<ContentType> TypesPlacedBy(const fs::path& folder)
{
    // The set compares kind first and then name, so a component and an action that share a name
    // are two entries, and a type placed in many files is one.
    std::set<ContentType> placed;
    std::error_code error;
    // This looks at the direct entries of "scenes" and does not go into subfolders. With the
    // error-code overloads a missing folder does not throw: the error is set and the loop body
    // never runs. A failure while advancing ends the walk and keeps what was collected up to then.
    for (fs::directory_iterator it(folder / "scenes", error), end; !error && it != end; it.increment(error))
    {
        engine::Json document;
        // The name is tested first, so files of other kinds are never opened or parsed.
        if (EndsWith(it->path(), ".scene.json") && ReadDocument(it->path(), document))
            CollectPlaced(document, placed);
    }
    // Both walks use the same error code and test it in their loop conditions. A failure among the
    // scenes must not count against the resources, which are searched either way.
    error.clear();
    // Unlike the scenes, resources are searched through all levels of subfolders, again ending at
    // the first error with the results so far.
    for (fs::recursive_directory_iterator it(folder / "resources", error), end; !error && it != end;
         it.increment(error))
    {
        engine::Json document;
        // No file name can end with both suffixes, so a blueprint that fails to read falls through
        // to the asset test, fails that too and is passed over.
        if (EndsWith(it->path(), ".blueprint.json") && ReadDocument(it->path(), document))
            CollectPlaced(document, placed);
        else if (EndsWith(it->path(), ".asset.json") && ReadDocument(it->path(), document))
        {
            // A data asset names its type at the top level of its document, outside any list,
            // where CollectPlaced would not pick it up. An asset without a string there adds no
            // data-asset type, but its contents are still searched.
            if (document.contains("type") && document["type"].is_string())
                placed.insert(ContentType{ContentTypeKind::DataAsset, document["type"].get<std::string>()});
            // An asset's fields can hold objects with components or states with actions, and those
            // count as placed too.
            CollectPlaced(document, placed);
        }
    }
    return placed;
}

std::vector<UnplacedType> UnplacedTypes(const std::set<ContentType>& placed)
{
    std::vector<UnplacedType> unplaced;
    // Tests one registered type and appends it if it is unplaced. It captures by reference, so it
    // writes straight into the result and is meant for use within this call.
    const auto consider = [&](ContentTypeKind kind, const std::string& name, const std::string& folder)
    {
        // Table entries have a name but no kind, so an entry excludes a component, a data asset
        // and an action of that name alike. The match is exact, and the scan does not depend on
        // the table being sorted.
        const bool notRunHere = std::any_of(std::begin(kTypesNotRunHere), std::end(kTypesNotRunHere),
                                            [&](const TypeNotRunHere& type) { return type.name == name; });
        // Either reason is enough to leave a type out, so a type that is both in the table and
        // placed by content is not reported. The kind does count in the second test: a component X
        // stays unplaced when content names X as an action.
        if (!notRunHere && !placed.contains(ContentType{kind, name}))
            unplaced.push_back(UnplacedType{ContentType{kind, name}, folder});
    };
    for (const engine::TypeKind kind : {engine::TypeKind::Component, engine::TypeKind::DataAsset})
    {
        for (const std::string& name : engine::TypeRegistry::GetNames(kind))
        {
            // The engine's kind is translated to the content kind, which has an additional value
            // for actions. The result of Find is dereferenced directly, which relies on GetNames
            // giving names that Find can resolve.
            consider(
                kind == engine::TypeKind::Component ? ContentTypeKind::Component : ContentTypeKind::DataAsset,
                name, engine::TypeRegistry::Find(name)->folder);
        }
    }
    // Actions live in a registry of their own, outside engine::TypeKind, so they need this
    // separate pass with the same test.
    for (const std::string& name : engine::FsmActionRegistry::GetNames())
        consider(ContentTypeKind::StateMachineAction, name, engine::FsmActionRegistry::Find(name)->folder);
    // Puts the list in an order that does not depend on the registries: all of folder "audio"
    // comes before "engine", and names are alphabetical inside each. The kind settles equal names,
    // in the order the enumerators are declared, so components come first. std::tie compares
    // references and copies no strings.
    std::sort(unplaced.begin(), unplaced.end(),
              [](const UnplacedType& a, const UnplacedType& b) {
                  return std::tie(a.folder, a.type.name, a.type.kind) <
                         std::tie(b.folder, b.type.name, b.type.kind);
              });
    return unplaced;
}

}  // namespace holms::app
