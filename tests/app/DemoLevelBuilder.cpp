#include "tests/app/DemoLevelBuilder.h"
#include "tests/app/LevelBuilding.h"

#include <string>

#include "audio/listeners/AudioListenerManager.h"
#include "camera/rig/GameCamera.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "flow/controls/PushbackRumble.h"
#include "flow/controls/RumbleManager.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "input/ActiveControllerUI.h"
#include "input/MappedInput.h"
#include "input/RumbleFile.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathBranch.h"

namespace holms::test
{
namespace
{
using engine::GameObject;
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;

}  // namespace

void BuildDemoLevel()
{
    GameObject* level = GameObject::Create("Level");
    GameObject* systems = GameObject::Create("Systems", level->GetTransform());
    auto* frame = systems->AddComponent<ModalBehaviourManager>();
    // The level's input manager scrubs the clock from the pad, the keyboard or the touch screen.
    GameObject* inputObject = GameObject::Create("Input", systems->GetTransform());
    inputObject->AddComponent<MappedInput>();
    auto* input = inputObject->AddComponent<HolmInputManager>();
    inputObject->AddComponent<ActiveControllerUI>();
    GameObject* stageTime = GameObject::Create("StageTime", systems->GetTransform());
    auto* manager = stageTime->AddComponent<StageTimeManager>();
    stageTime->AddComponent<StageTimeSpeedControl>()->speed = 1.0f;
    auto* network =
        GameObject::Create("SplineNetwork", systems->GetTransform())->AddComponent<SplineNetworkManager>();

    // The meadow path runs 20 m east to a junction; the bridge leaves it north (10 m), the orchard
    // path south (12 m). The branch sends everyone over the bridge.
    GameObject* paths = GameObject::Create("Paths", level->GetTransform());
    Spline* meadow = MakeLinearPath(paths, "Path_Meadow");
    meadow->CreateNode("Meadow_Start", Vector3(0, 0, 0));
    SplineNode* junction = meadow->CreateNode("Junction", Vector3(20, 0, 0));
    Spline* bridge = MakeLinearPath(paths, "Path_Bridge");
    bridge->AddNode(junction);
    bridge->CreateNode("Bridge_End", Vector3(20, 0, 10));
    Spline* orchard = MakeLinearPath(paths, "Path_Orchard");
    orchard->AddNode(junction);
    orchard->CreateNode("Orchard_End", Vector3(20, 0, -12));
    auto* branch = junction->GetGameObject()->AddComponent<SplinePathBranch>();
    branch->splineNode.Reset(junction);
    branch->SetExitSpline(bridge);

    GameObject* markers = GameObject::Create("Markers", level->GetTransform());
    auto* lookout = PlaceOnPath<EmptyStageTimeDirection>(markers, "Direction_Lookout", meadow, 8.0f);
    lookout->customName = "Lookout";
    auto* gate = PlaceOnPath<StageTimeBlocker>(markers, "Blocker_BridgeGate", bridge, 6.0f);
    gate->blockDirection = Direction::Forwards;

    auto* movement = engine::Resources::Load<SplineObjectData>("Demo/PropMovement");
    GameObject* props = GameObject::Create("Props", level->GetTransform());
    struct PropSpec
    {
        const char* name;
        float spawnOffset;
        float speedMultiplier;
    };
    const PropSpec specs[] = {{"Prop_Cart", 0.0f, 1.0f}, {"Prop_Goose", 4.0f, 0.75f}};
    std::vector<SplineObject*> bodies;
    std::vector<SplineObject*> spawns;
    std::vector<StageTimeObjectController*> controllers;
    for (const PropSpec& spec : specs)
    {
        auto* spawn = PlaceOnPath<SplineMarker>(markers, std::string("Spawn_") + (spec.name + 5), meadow,
                                                spec.spawnOffset);
        auto* body = PlaceOnPath<SplineObject>(props, spec.name, meadow, spec.spawnOffset);
        body->_data.Reset(movement);
        auto* controller = body->GetGameObject()->AddComponent<StageTimeObjectController>();
        controller->_splineObject.Reset(body);
        controller->spawnMarker.Reset(spawn);
        controller->startingSpeedMultiplier = spec.speedMultiplier;
        spawns.push_back(spawn);
        bodies.push_back(body);
        controllers.push_back(controller);
    }

    // Each prop is drawn and casts the level's first stencil mask.
    for (SplineObject* body : bodies)
    {
        body->GetGameObject()->AddComponent<engine::MeshRenderer>();
        body->GetGameObject()->AddComponent<StencilSystem::StencilTarget>()->stencilGroups =
            StencilSystem::StencilGroup::Stencil0;
    }
    // The main camera looks north over the meadow; it draws the stencil masks, the outline glow and the
    // game's own screen effect, as the level's shaders expect.
    GameObject* cameraObject = GameObject::Create("Main Camera", level->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPositionAndRotation(Vector3(10, 14, -22),
                                                         engine::QuaternionFromEuler(Vector3(35, 0, 0)));
    cameraObject->AddComponent<engine::Camera>();
    auto* stencil = cameraObject->AddComponent<StencilSystem::StencilSystemRenderer>();
    stencil->groupRenderers.emplace_back().group = StencilSystem::StencilGroup::Stencil0;
    cameraObject->AddComponent<engine::HighlightingRenderer>();
    cameraObject->AddComponent<PostProcessingEffect>();

    // Play order: stage time first, then the spline objects, then the controllers that move them.
    frame->playModeBehaviours_serialized.emplace_back(input);
    frame->playModeBehaviours_serialized.emplace_back(manager);
    frame->playModeBehaviours_serialized.emplace_back(lookout);
    frame->playModeBehaviours_serialized.emplace_back(gate);
    for (SplineObject* spawn : spawns)
        frame->playModeBehaviours_serialized.emplace_back(spawn);
    for (SplineObject* body : bodies)
        frame->playModeBehaviours_serialized.emplace_back(body);
    for (StageTimeObjectController* controller : controllers)
        frame->playModeBehaviours_serialized.emplace_back(controller);

    // The pad rumbles while the player pushes the clock into a time block. The push-back rumble comes
    // first so that the manager mixes the loop it set in the same frame; both run after the frame's
    // play-mode updates have moved the clock.
    GameObject* rumbleObject = GameObject::Create("Rumble", level->GetTransform());
    rumbleObject->AddComponent<PushbackRumble>();
    auto* rumble = rumbleObject->AddComponent<RumbleManager>();
    rumble->pushbackForwards = engine::Resources::Load<RumbleFile>("Rumble/PushbackForwards");
    rumble->pushbackBackwards = engine::Resources::Load<RumbleFile>("Rumble/PushbackBackwards");

    // The player hears the level from the camera rig's listener point, above and behind the meadow.
    GameObject* rig = GameObject::Create("CameraRig", level->GetTransform());
    GameObject* pivot = GameObject::Create("Pivot", rig->GetTransform());
    GameObject* arm = GameObject::Create("Offset", pivot->GetTransform());
    arm->GetTransform()->SetLocalPosition(Vector3(0, 6, -12));
    GameObject* ears = GameObject::Create("ListenerPoint", pivot->GetTransform());
    ears->GetTransform()->SetLocalPosition(Vector3(0, 2, -4));
    auto* camera = rig->AddComponent<GameCamera>();
    camera->pivot.Reset(pivot->GetTransform());
    camera->offset.Reset(arm->GetTransform());
    camera->_audioListener.Reset(ears->GetTransform());
    GameObject::Create("Listener", level->GetTransform())->AddComponent<AudioListenerManager>();

    SplineNetworkBuilder(network).CollectLoadedScenes().Build();
}

}  // namespace holms::test
