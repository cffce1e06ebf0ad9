/*
 * Holds component classes whose fields can be visited but which have no per-frame or drawing code
 * of their own. Each Behaviour here has a Fields template that hands a visitor pairs of a string
 * key and the member itself, so one function serves any visitor that accepts such calls. Members
 * start from the initialisers below, and a member that Fields does not name is out of the
 * visitor's reach. The keys are separate from the C++ names, so renaming a member does not rename
 * its key.
 */
#pragma once

// Components and settings that exist for the level editor: gizmo drawers, notes, spawner and brush
// settings, icon groups. In the game they only carry their data, so levels that hold them load.

#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "foundation/behaviours/SingletonDataAsset.h"

namespace holms
{
class DrawGizmoCube : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("size", size);
        // The key has a capital O, unlike its neighbours. Keys are plain strings, so a change of
        // case makes a different key.
        v("Offset", Offset);
        v("colour", colour);
    }
    engine::Vector3 size{1.0f};
    engine::Vector3 Offset{0.0f};
    engine::Color colour{0.0f, 0.0f, 0.0f, 1.0f};
};

class DrawGizmoMesh : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("gizmoColour", gizmoColour);
        v("selectedOnly", selectedOnly);
    }
    engine::Ref<engine::Mesh> gizmoMesh;
    engine::Color gizmoColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool selectedOnly = false;
};

class DrawGizmoPlane : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("planeScale", planeScale);
        v("colour", colour);
    }
    float planeScale = 5.0f;
    engine::Color colour{0.0f, 0.0f, 0.0f, 1.0f};
};

class DrawGizmoShpere : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("radius", radius);
        v("colour", colour);
        v("selectedOnly", selectedOnly);
    }
    float radius = 1.0f;
    engine::Color colour{0.0f, 0.0f, 0.0f, 1.0f};
    bool selectedOnly = false;
};

class BlueprintNotes : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("notesField", notesField);
    }
    std::string notesField;
};

// Fields is a template and so cannot be virtual. This version hides the one in the base class,
// which is why it has to call it by name; without that call notesField would not be visited. Base
// fields come first, then the references.
class BlueprintNotesWithLinks : public BlueprintNotes
{
public:
    template <class V>
    void Fields(V& v)
    {
        BlueprintNotes::Fields(v);
        v("sceneReferences", sceneReferences);
    }
    std::vector<engine::Ref<engine::GameObject>> sceneReferences;
};

class BlueprintSpawner : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("collider", collider);
        v("blueprintToSpawn", blueprintToSpawn);
        v("parent", parent);
        v("spawnCount", spawnCount);
        v("layerMask", layerMask);
    }
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Blueprint> blueprintToSpawn;
    engine::Ref<engine::Transform> parent;
    // Starts at zero, so a spawner whose count was not set asks for no objects.
    int32_t spawnCount = 0;
    int32_t layerMask = 0;
};

class ToggleObjectIcon : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("groupTag", groupTag);
        v("iconIndex", iconIndex);
    }
    std::string groupTag;
    int32_t iconIndex = 0;
};

// Settings and their limits live side by side here. Fields visits the settings but none of the
// limits (minBrushSize to maxSpacing), so those keep the values below unless code assigns them.
class GeometryBrushSettings : public engine::Behaviour
{
public:
    // The numbers are written out so that reordering the names cannot silently change what a
    // stored integer means.
    enum class RaycastMode : int32_t
    {
        coneCast = 0,
        sphereCast = 1,
    };

    template <class V>
    void Fields(V& v)
    {
        v("brushSize", brushSize);
        v("fireFromCamera", fireFromCamera);
        v("minScale", minScale);
        v("maxScale", maxScale);
        v("spacing", spacing);
        v("preventOverlap", preventOverlap);
        v("yOffset", yOffset);
        v("alignToNormal", alignToNormal);
        v("randomRotX", randomRotX);
        v("randomRotY", randomRotY);
        v("randomRotZ", randomRotZ);
        v("brushActive", brushActive);
        v("randomRotation", randomRotation);
        // The key and the member differ because a string can hold the reserved word while an
        // identifier cannot. Keep the key when renaming the member.
        v("delete", delete_);
        v("raycastMode", raycastMode);
        v("parentObject", parentObject);
        v("gizmoPos", gizmoPos);
        v("gizmoActive", gizmoActive);
        v("activeGeometry", activeGeometry);
        v("activeGeometryPaths", activeGeometryPaths);
    }

    float brushSize = 10.0f;
    bool fireFromCamera = false;
    // Both scales start at 1, so the interval between them has no width until one of them is
    // changed.
    float minScale = 1.0f;
    float maxScale = 1.0f;
    float spacing = 5.0f;
    bool preventOverlap = false;
    float yOffset = 0.0f;
    bool alignToNormal = true;
    bool randomRotX = false;
    bool randomRotY = false;
    bool randomRotZ = false;
    bool brushActive = true;
    // Starts with 360 on Y alone, while the three randomRot switches above start off.
    engine::Vector3 randomRotation{0.0f, 360.0f, 0.0f};
    /// Stored as "delete"; a reserved word in C++.
    bool delete_ = false;
    RaycastMode raycastMode = RaycastMode::coneCast;
    engine::Ref<engine::GameObject> parentObject;
    float minBrushSize = 0.1f;
    float maxBrushSize = 8.0f;
    float minMinScale = 0.1f;
    float maxMinScale = 5.0f;
    float minMaxScale = 0.1f;
    float maxMaxScale = 5.0f;
    float minYOffset = -2.5f;
    float maxYOffset = 2.5f;
    float minSpacing = 0.1f;
    float maxSpacing = 50.0f;
    engine::Vector3 gizmoPos{0.0f};
    bool gizmoActive = false;
    std::vector<engine::Ref<engine::GameObject>> activeGeometry;
    std::vector<std::string> activeGeometryPaths;
};

class TestCompression : public engine::Behaviour
{
public:
    // Empty on purpose of the type having no data: the template must still exist so that a visitor
    // can be applied to it as to the other components.
    template <class V>
    void Fields(V&)
    {
    }
};

/// The editor folder that holds noded-geometry blueprints, by its path.
class GlobalEditorSettings : public SingletonDataAsset<GlobalEditorSettings>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("nodedGeometryBlueprintFolder", nodedGeometryBlueprintFolder);
    }
    // A path as text, not a reference, so moving the folder means editing this value.
    std::string nodedGeometryBlueprintFolder;
};

struct EditorWindowFocus
{
    /// No state-machine editor window exists in the game.
    static bool HasFocusedFsmEditorWindow() { return false; }
};

}  // namespace holms
