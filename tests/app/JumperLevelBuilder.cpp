#include "tests/app/JumperLevelBuilder.h"
#include "tests/app/LevelBuilding.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/LadderClimbHelper.h"
#include "characters/animation/LocomotionDirection.h"
#include "characters/footsteps/FootstepPlayer.h"
#include "characters/jumper/JumperData.h"
#include "characters/jumper/JumperSplashControl.h"
#include "characters/jumper/SplineJumpLandingPoint.h"
#include "characters/wisps/WispPlaybackSphere.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "input/ActiveControllerUI.h"
#include "input/MappedInput.h"
#include "rendering/materials/PaintBucketColourProvider.h"
#include "rendering/materials/PaintBucketSplashColours.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms::test
{
namespace
{
using engine::GameObject;
using engine::Spline;
using engine::Vector3;

// A walkable slab whose top is at `top`, spanning x from `fromX` to `toX`.
void Ground(GameObject* parent, const std::string& name, float fromX, float toX, float top,
            engine::PhysicMaterial* material)
{
    GameObject* slab = Child(parent, name, Vector3((fromX + toX) * 0.5f, top - 0.5f, 1.5f));
    slab->SetLayer(FootstepPlayer::kWalkableLayer);
    auto* box = slab->AddComponent<engine::BoxCollider>();
    box->size = Vector3(toX - fromX, 1.0f, 6.0f);
    box->sharedMaterial.Reset(material);
}

struct Actor : PathWalker
{
    Character* character = nullptr;
    CharacterAnimator* animator = nullptr;
};

// A character on its path whose animator crosses its clips' events into its footstep player; its feet
// and hands are bones of the body.
Actor MakeActor(GameObject* cast, GameObject* markers, const std::string& name,
                CharacterIdentifier identifier, Spline* path, SplineObjectData* movement, CharacterData* data)
{
    Actor actor;
    static_cast<PathWalker&>(actor) = MakePathWalker(cast, markers, name, path, movement);
    GameObject* object = actor.body->GetGameObject();
    auto* footsteps = object->AddComponent<FootstepPlayer>();
    footsteps->leftFoot.Reset(Child(object, "LeftFoot", Vector3(0.0f, 0.0f, 0.1f))->GetTransform());
    footsteps->rightFoot.Reset(Child(object, "RightFoot", Vector3(0.0f, 0.0f, -0.1f))->GetTransform());
    footsteps->leftHand.Reset(Child(object, "LeftHand", Vector3(0.2f, 1.0f, 0.2f))->GetTransform());
    footsteps->rightHand.Reset(Child(object, "RightHand", Vector3(0.2f, 1.0f, -0.2f))->GetTransform());
    actor.character = object->AddComponent<Character>();
    actor.character->identifier = identifier;
    actor.character->data.Reset(data);
    actor.character->splineObject.Reset(actor.body);
    actor.animator = object->AddComponent<CharacterAnimator>();
    actor.animator->character.Reset(actor.character);
    actor.animator->_controller.Reset(actor.controller);
    actor.character->characterAnimator.Reset(actor.animator);
    return actor;
}

// The clip of a landing's state.
int32_t ClipOf(const JumperData& data, int32_t state)
{
    switch (state)
    {
        case SplineJumpLandingPoint::PostLand:
            return data.postLandingAnim;
        case SplineJumpLandingPoint::TurnIn:
        case SplineJumpLandingPoint::TurnOut:
            return data.turningAnim;
        case SplineJumpLandingPoint::Idle:
            return data.idleAnim;
        case SplineJumpLandingPoint::PreLaunch:
            return data.preLaunchingAnim;
        case SplineJumpLandingPoint::DeactivatedIdle:
            return data.deactivatedIdleAnim;
        case SplineJumpLandingPoint::Activate:
            return data.activateAnim;
        default:
            return data.deactivateAnim;
    }
}

// A landing point on a node of the jumper's path, its actions written from its state plan and facing
// table: each state plays its clip once, the idle states wait the landing's idle.
SplineJumpLandingPoint* MakeLanding(GameObject* parent, const std::string& name, Spline* path, int nodeIndex,
                                    float offset, JumperData* data, float idle)
{
    engine::SplineNode* node = path->GetNode(nodeIndex);
    auto* landing = PlaceOnPath<SplineJumpLandingPoint>(parent, name, path, offset);
    landing->node.Reset(node);
    landing->jumperData.Reset(data);
    landing->idleDuration = idle;
    landing->SetApproachDistance(1.0f);
    landing->SetLeaveDistance(1.0f);
    const SplineJumpLandingPoint::Rotations& facing =
        SplineJumpLandingPoint::GetRotations(landing->timeToTurn);
    for (int32_t state : landing->GetStates())
    {
        const int32_t clip = ClipOf(*data, state);
        const bool waits =
            state == SplineJumpLandingPoint::Idle || state == SplineJumpLandingPoint::DeactivatedIdle;
        const float duration = waits && idle > 0.0f ? idle : data->GetAnimation(clip).clipLength;
        landing->actionData.emplace_back(clip, duration, facing[static_cast<size_t>(state)], 0.0f);
    }
    return landing;
}
}  // namespace

// Odile walks east at 2 m/s of stage time: 10 m of grass, then 10 m of wooden jetty to a ladder, which she
// climbs at half a metre a second to a deck 3 m up, and walks on to its end. Beside her, 3 m to the
// north, the jumper flies at 4 m/s from the start of its path and lands on three nodes: it hops on at
// the first, waits a second and a half at the second, and switches off for good on the last, up on the
// deck. A paint bucket between its first two landings colours its shell; a wisp circles above the
// jetty. Footsteps sound by the surface under the feet: grass, wood, and the ladder's rungs.
void BuildJumperLevel()
{
    auto* movement = engine::Resources::Load<SplineObjectData>("Jumper/Movement");
    auto* jumperMovement = engine::Resources::Load<SplineObjectData>("Jumper/JumperMovement");
    auto* odileData = engine::Resources::Load<CharacterData>("Jumper/Odile");
    auto* jumperData = engine::Resources::Load<JumperData>("Jumper/Jumper");
    auto* grass = engine::Resources::Load<engine::PhysicMaterial>("Jumper/Grass");
    auto* wood = engine::Resources::Load<engine::PhysicMaterial>("Jumper/Wood");

    GameObject* level = GameObject::Create("Level");
    const LevelSystems made = MakeLevelSystems(level);
    // The surfaces' sounds; the jumper lands and takes off with the sound of the ground under it.
    auto* audio = Child(made.systems, "Audio")->AddComponent<AudioManager>();
    audio->footstepPhysicsSoundMappings = {{{}, "Footstep_Default"},
                                           {engine::Ref<engine::PhysicMaterial>(grass), "Footstep_Grass"},
                                           {engine::Ref<engine::PhysicMaterial>(wood), "Footstep_Wood"}};
    audio->jumpPhysicsSoundMapping = {
        {{}, "Jump_Default", "Land_Default"},
        {engine::Ref<engine::PhysicMaterial>(grass), "Jump_Grass", "Land_Grass"},
        {engine::Ref<engine::PhysicMaterial>(wood), "Jump_Wood", "Land_Wood"}};

    GameObject* ground = Child(level, "Ground");
    Ground(ground, "Grass", -2.0f, 10.0f, 0.0f, grass);
    Ground(ground, "Jetty", 10.0f, 20.0f, 0.0f, wood);
    Ground(ground, "Deck", 20.0f, 32.0f, 3.0f, wood);

    GameObject* paths = Child(level, "Paths");
    Spline* odilePath = MakeLinearPath(paths, "Path_Odile");
    odilePath->CreateNode("Path_Odile_Start", Vector3(0, 0, 0));
    odilePath->CreateNode("Path_Odile_LadderFoot", Vector3(20, 0, 0));
    odilePath->CreateNode("Path_Odile_LadderTop", Vector3(20, 3, 0));
    odilePath->CreateNode("Path_Odile_End", Vector3(30, 3, 0));
    Spline* jumperPath = MakeLinearPath(paths, "Path_Jumper");
    jumperPath->CreateNode("Path_Jumper_Start", Vector3(1, 0, 3));
    jumperPath->CreateNode("Path_Jumper_Hop", Vector3(7, 0, 3));
    jumperPath->CreateNode("Path_Jumper_Wait", Vector3(15, 0, 3));
    jumperPath->CreateNode("Path_Jumper_Deck", Vector3(25, 3, 3));

    GameObject* markers = Child(level, "Markers");
    GameObject* cast = Child(level, "Characters");
    const Actor odile =
        MakeActor(cast, markers, "Odile", CharacterIdentifier::Odile, odilePath, movement, odileData);
    const Actor jumper = MakeActor(cast, markers, "Jumper", CharacterIdentifier::Jumper, jumperPath,
                                   jumperMovement, jumperData);

    // The ladder: Odile slows to her climbing speed at its foot and walks on from its top.
    GameObject* road = Child(level, "Road");
    std::vector<SplineObject*> roadMarkers;
    auto* ladder = Child(road, "Ladder", Vector3(20, 0, 0))->AddComponent<LadderClimbHelper>();
    ladder->loops = 6;
    ladder->ladderBottomNodeIndex = 1;
    ladder->ladderTopNodeIndex = 2;
    auto* climb = PlaceOnPath<LocomotionDirection>(road, "Ladder_Climb", odilePath, 19.5f);
    climb->movementSpeedIndex = 2;
    climb->SetLeaveDistance(0.5f);
    roadMarkers.push_back(climb);
    auto* walkOn = PlaceOnPath<LocomotionDirection>(road, "Ladder_WalkOn", odilePath, 23.0f);
    walkOn->movementSpeedIndex = 1;
    walkOn->SetLeaveDistance(0.5f);
    roadMarkers.push_back(walkOn);

    // The jumper's landings.
    roadMarkers.push_back(MakeLanding(road, "Landing_Hop", jumperPath, 1, 6.0f, jumperData, 0.0f));
    roadMarkers.push_back(MakeLanding(road, "Landing_Wait", jumperPath, 2, 14.0f, jumperData, 1.5f));
    roadMarkers.push_back(
        MakeLanding(road, "Landing_Deck", jumperPath, 3, jumperPath->GetLength(), jumperData, 0.0f));

    // A paint bucket between the first two landings; the jumper's shell shows from it on.
    GameObject* bucketObject = Child(road, "PaintBucket", Vector3(10, 0, 3.5f));
    auto* bucket = bucketObject->AddComponent<PaintBucketSplashColours>();
    auto* bucketPin = PlaceOnPath<SplineMarker>(road, "PaintBucket_Pin", jumperPath, 9.0f);
    roadMarkers.push_back(bucketPin);
    bucket->pin.Reset(bucketPin);
    bucket->colourProvider.Reset(bucketObject->AddComponent<PaintBucketColourProvider>());
    bucket->_color = engine::Color(0.9f, 0.35f, 0.2f, 1.0f);
    GameObject* jumperObject = jumper.body->GetGameObject();
    GameObject* shellObject = Child(jumperObject, "obj_CubeJumper_PaintShell");
    shellObject->AddComponent<engine::MeshRenderer>();
    auto* shell = shellObject->AddComponent<RendererMaterialProperties>();
    shell->properties = {MaterialBlockProperty("_Color", engine::Color::White())};
    auto* splash = jumperObject->AddComponent<JumperSplashControl>();
    splash->jumper.Reset(jumper.controller);
    splash->splashes = {engine::Ref<PaintBucketSplashColours>(bucket)};
    splash->rendererToPaint.Reset(shell);
    splash->colorsToSetOnJumper = {MaterialBlockProperty("_Color", engine::Color::White())};

    // The wisp over the jetty: its flights are laid out over a six-second loop of stage time.
    GameObject* wispObject = Child(level, "Wisp", Vector3(14, 2.5f, -1.5f));
    auto* sphere = wispObject->AddComponent<WispPlaybackSphere>();
    sphere->sphereSize = Vector3(1.5f);
    sphere->radius = {0.5f, 1.5f};
    auto* wisps = wispObject->AddComponent<WispPlayerSceneTime>();
    wisps->trailBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Jumper/Wisp"));
    wisps->wisps.Reset(engine::Resources::Load<WispSavedData>("Jumper/Trails"));
    wisps->playbackTransform.Reset(sphere);
    wisps->timeToLoopSpawns = 6.0f;
    wisps->secondsPerSpawn = {0.5f, 1.0f};

    // Play order: input, stage time, the markers, the bodies, their controllers, then the characters and
    // their animators.
    made.frame->playModeBehaviours_serialized.emplace_back(made.input);
    made.frame->playModeBehaviours_serialized.emplace_back(made.manager);
    for (const Actor* actor : {&odile, &jumper})
        made.frame->playModeBehaviours_serialized.emplace_back(actor->spawn);
    for (SplineObject* marker : roadMarkers)
        made.frame->playModeBehaviours_serialized.emplace_back(marker);
    for (const Actor* actor : {&odile, &jumper})
        made.frame->playModeBehaviours_serialized.emplace_back(actor->body);
    for (const Actor* actor : {&odile, &jumper})
        made.frame->playModeBehaviours_serialized.emplace_back(actor->controller);
    for (const Actor* actor : {&odile, &jumper})
        made.frame->playModeBehaviours_serialized.emplace_back(actor->character);
    for (const Actor* actor : {&odile, &jumper})
        made.frame->playModeBehaviours_serialized.emplace_back(actor->animator);

    SplineNetworkBuilder(made.network).CollectLoadedScenes().Build();
}

}  // namespace holms::test
