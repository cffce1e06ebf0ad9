#include "tests/app/LanternLevelBuilder.h"
#include "tests/app/LevelBuilding.h"

#include <string>
#include <vector>

#include "audio/listeners/AudioListenerManager.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "audio/sfx/OneShotSFXPlayers.h"
#include "camera/CameraMain.h"
#include "camera/rig/GameCamera.h"
#include "camera/settings/CameraIntroData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmStandardActions.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/spline/Spline.h"
#include "flow/GameStateManager.h"
#include "flow/controls/InteractiveGUI.h"
#include "flow/controls/PushbackRumble.h"
#include "flow/controls/RumbleManager.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmIntroManager.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/menus/TimePauseDistortEffect.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "input/ActiveControllerUI.h"
#include "input/MappedInput.h"
#include "input/RumbleFile.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms::test
{
namespace
{
using engine::GameObject;
using engine::Spline;
using engine::Transform;
using engine::Vector3;

Spline* MakePath(GameObject* parent, const std::string& name, Vector3 from, Vector3 to)
{
    Spline* spline = MakeLinearPath(parent, name);
    spline->CreateNode(name + "_Start", from);
    spline->CreateNode(name + "_End", to);
    return spline;
}

struct Walker : PathWalker
{
    Character* character = nullptr;
    LanternHolder* holder = nullptr;
};

// A character on its path with a lantern holder whose one attachment bone is its hand.
Walker MakeWalker(GameObject* cast, GameObject* markers, const std::string& name,
                  CharacterIdentifier identifier, Spline* path, SplineObjectData* movement)
{
    Walker walker;
    static_cast<PathWalker&>(walker) = MakePathWalker(cast, markers, name, path, movement);
    GameObject* object = walker.body->GetGameObject();
    GameObject* hand = Child(object, "Hand", Vector3(0.3f, 1.0f, 0.0f));
    walker.holder = object->AddComponent<LanternHolder>();
    walker.holder->attachToBones = {engine::Ref<Transform>(hand->GetTransform())};
    walker.character = object->AddComponent<Character>();
    walker.character->identifier = identifier;
    walker.character->splineObject.Reset(walker.body);
    walker.character->lanternHolder.Reset(walker.holder);
    return walker;
}

InteractionZone* MakeZone(GameObject* parent, const std::string& name, InteractiveObject* target,
                          Spline* path, float offset, float sweetSpot)
{
    auto* marker = PlaceOnPath<SplineMarker>(parent, name + "Marker", path, offset);
    marker->sweetSpotSize = sweetSpot;
    auto* zone = GameObject::Create(name + "Zone", parent->GetTransform())->AddComponent<InteractionZone>();
    zone->targetObject.Reset(target);
    zone->zone.Reset(marker);
    return zone;
}

}  // namespace

// Odile walks a 44 m path east at 2 m/s of stage time; Cassor walks beside her, a metre and a half to
// the north, carrying the level's lantern, which is dark. Along Odile's path:
//   10 m  Cassor hands her the lantern when the player presses interact (the hand-over is never
//         automatic);
//   16 m  a flower lights the lantern she carries by itself;
//   19 m  a time block: once past it the clock cannot be scrubbed back before it;
//   23 m  vines block the way until a light comes within 2.5 m of their root at 24 m;
//   30 m  the end beacon, used by Odile with the lit lantern; its interaction point is at 33 m.
// When the beacon is lit the act becomes the outtro, and two seconds later the level-end clip ends the
// level. The level opens with its intro (2 s of stage time in one second when opened directly).
// The lantern sounds as it is lit, as the light arrives in it and as it is placed on the beacon, and the
// beacon as the light enters it; the pad rumbles while the player pushes the clock into a time block.
void BuildLanternLevel()
{
    auto* catalogue = engine::Resources::Load<LevelSequenceList>("Catalogue/LevelSequenceList");
    auto* movement = engine::Resources::Load<SplineObjectData>("Lantern/Movement");

    // Playing the level on its own: a game state that finds the level it is in. (Awake, it moves itself
    // to the persistent scene; it is stored with the level.)
    GameObject* level = GameObject::Create("Level");
    GameObject* gameState = GameObject::Create("GameState");
    gameState->AddComponent<GameStateManager>()->levelSequenceList.Reset(catalogue);
    engine::SceneManager::MoveGameObjectToScene(gameState, level->GetScene());
    // First, so that the level is entered before the level's intro starts.
    gameState->GetTransform()->SetAsFirstSibling();
    const LevelSystems made = MakeLevelSystems(level);
    GameObject* systems = made.systems;
    ModalBehaviourManager* frame = made.frame;
    HolmInputManager* input = made.input;
    StageTimeManager* manager = made.manager;
    SplineNetworkManager* network = made.network;
    Child(systems, "Acts")->AddComponent<ActManager>();
    auto* intro = Child(systems, "Intro")->AddComponent<HolmIntroManager>();
    intro->_introData.Reset(engine::Resources::Load<CameraIntroData>("Lantern/Intro"));
    intro->_introDataSkipConstellation.Reset(engine::Resources::Load<CameraIntroData>("Lantern/IntroQuick"));

    GameObject* paths = Child(level, "Paths");
    Spline* odilePath = MakePath(paths, "Path_Odile", Vector3(0, 0, 0), Vector3(44, 0, 0));
    Spline* cassorPath = MakePath(paths, "Path_Cassor", Vector3(0, 0, 1.5f), Vector3(44, 0, 1.5f));

    GameObject* markers = Child(level, "Markers");
    GameObject* cast = Child(level, "Characters");
    const Walker odile = MakeWalker(cast, markers, "Odile", CharacterIdentifier::Odile, odilePath, movement);
    const Walker cassor =
        MakeWalker(cast, markers, "Cassor", CharacterIdentifier::Cassor, cassorPath, movement);

    Lantern* lantern = MakeDarkLantern(level, cassor.holder);
    auto* lanternSounds = lantern->GetGameObject()->AddComponent<LanternSFXPlayer>();
    lanternSounds->lantern.Reset(lantern);
    lanternSounds->targetTransform.Reset(lantern->lanternMimicBones.front()->GetTransform());

    // The level's sound content: the groups its sound players name.
    GameObject* sound = Child(level, "Sound");
    MakeSoundGroup(sound, "Lantern_Lit", "Lantern/Sound/Lit");
    MakeSoundGroup(sound, "Lantern_GotLight", "Lantern/Sound/GotLight");
    MakeSoundGroup(sound, "Beacon_PlaceLantern", "Lantern/Sound/PlaceOnBeacon");
    MakeSoundGroup(sound, "Beacon_LightEnter", "Lantern/Sound/LightEnter");

    // The push-back rumble comes first so that the manager mixes the loop it set in the same frame.
    GameObject* rumbleObject = Child(systems, "Rumble");
    rumbleObject->AddComponent<PushbackRumble>();
    auto* rumble = rumbleObject->AddComponent<RumbleManager>();
    rumble->pushbackForwards = engine::Resources::Load<RumbleFile>("Rumble/PushbackForwards");
    rumble->pushbackBackwards = engine::Resources::Load<RumbleFile>("Rumble/PushbackBackwards");

    GameObject* road = Child(level, "Road");
    std::vector<SplineObject*> roadMarkers;
    std::vector<InteractionZone*> zones;

    // The hand-over: Cassor is the stand Odile takes the lantern from.
    auto* handOver =
        Child(road, "HandOver", Vector3(10, 0, 0.75f))->AddComponent<InteractiveLanternSafeHouse>();
    handOver->lanternHolder.Reset(cassor.holder);
    zones.push_back(MakeZone(road, "HandOver", handOver, odilePath, 10.0f, 3.0f));

    GameObject* flowerObject = Child(road, "Flower", Vector3(16, 0, -1));
    auto* flower = flowerObject->AddComponent<InteractiveFlower>();
    flower->elementalArea.Reset(
        Child(flowerObject, "Petals", Vector3(0, 0.5f, 0))->AddComponent<ElementalContainer>());
    zones.push_back(MakeZone(road, "Flower", flower, odilePath, 16.0f, 2.0f));

    auto* noWayBack = PlaceOnPath<StageTimeBlocker>(road, "Blocker_NoWayBack", odilePath, 19.0f);
    noWayBack->blockDirection = Direction::Backwards;
    roadMarkers.push_back(noWayBack);

    auto* vineBlock = PlaceOnPath<StageTimeBlocker>(road, "Blocker_Vines", odilePath, 23.0f);
    vineBlock->blockDirection = Direction::Forwards;
    roadMarkers.push_back(vineBlock);
    GameObject* vinesObject = Child(road, "Vines", Vector3(24, 0, 0));
    auto* vines = vinesObject->AddComponent<LightPhobicControlArea>();
    vines->vines = {
        engine::Ref<LightPhobicVines>(Child(vinesObject, "Growth")->AddComponent<LightPhobicVines>())};
    vines->centerOfVolume = {engine::Ref<Transform>(Child(vinesObject, "Root")->GetTransform())};
    vines->radius = 2.5f;
    vines->blockers = {engine::Ref<StageTimeBlocker>(vineBlock)};
    vines->blocksByDefault = true;

    GameObject* beaconObject = Child(road, "Beacon", Vector3(32, 0, 1));
    auto* beacon = beaconObject->AddComponent<EndBeacon>();
    GameObject* beaconTop = Child(beaconObject, "Top", Vector3(0, 3, 0));
    beacon->aborbsLightHere.Reset(beaconTop->GetTransform());
    beaconObject->AddComponent<BeaconSFXPlayer>()->lightTransform.Reset(beaconTop->GetTransform());
    beacon->absorbLightDelay = 0.5f;
    beacon->cinematicDuration = 3.0f;
    beacon->cinematic.smoothing = AnimationCurveUtils::Linear();
    auto* beaconPoint = PlaceOnPath<StageTimeHold>(road, "BeaconPoint", odilePath, 33.0f);
    roadMarkers.push_back(beaconPoint);
    beacon->interactionPoint.interactionPoint.hold.Reset(beaconPoint);
    beacon->interactionPoint.blockPoint.hold.Reset(beaconPoint);
    beacon->interactionPoint.unInteractiveBlockPoint.hold.Reset(beaconPoint);
    zones.push_back(MakeZone(road, "Beacon", beacon, odilePath, 30.0f, 1.0f));
    intro->beacon.Reset(beacon);

    // The level-end clip: two seconds into the outtro it ends the level.
    GameObject* ending = Child(level, "LevelEnd");
    ending->AddComponent<EndLevelFromAnimation>();
    auto* clip = ending->AddComponent<engine::StateMachine>();
    clip->fsmName = "LevelEnd";
    clip->AddState("Playing");
    clip->AddState("Outtro");
    clip->AddState("End");
    clip->AddTransition("Playing", "LevelOuttro", "Outtro");
    // The light entering the beacon is heard as the outtro begins.
    auto* lightEnters = clip->AddAction<engine::SendMessage>("Outtro");
    lightEnters->gameObject.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    lightEnters->gameObject.gameObject = engine::FsmGameObject(engine::Ref<GameObject>(beaconObject));
    lightEnters->functionName = "PlayLightEnterSFX";
    clip->AddAction<engine::Wait>("Outtro")->time = engine::FsmFloat(2.0f);
    clip->AddTransition("Outtro", "FINISHED", "End");
    clip->AddAction<engine::SendMessage>("End")->functionName = "TriggerEndLevelFromAnimation";

    // The in-level prompt: what a zone offers is focused, and the interact button uses it.
    Child(level, "Prompt")->AddComponent<InteractiveGUI>();

    // The camera rig above and behind the road, and the main camera at its end.
    GameObject* rig = Child(level, "CameraRig");
    GameObject* pivot = Child(rig, "Pivot", Vector3(16, 0, 0));
    GameObject* arm = Child(pivot, "Offset", Vector3(0, 6, -12));
    GameObject* ears = Child(pivot, "ListenerPoint", Vector3(0, 2, -4));
    GameObject* cameraObject = Child(arm, "MainCamera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<CameraMain>()->cam.Reset(camera);
    auto* gameCamera = rig->AddComponent<GameCamera>();
    gameCamera->cam.Reset(camera);
    gameCamera->pivot.Reset(pivot->GetTransform());
    gameCamera->offset.Reset(arm->GetTransform());
    gameCamera->_audioListener.Reset(ears->GetTransform());
    Child(level, "Listener")->AddComponent<AudioListenerManager>();

    // Time on screen: the distortion of scrubbing and of pressing into the time block, and the tape
    // rewind while the clock runs back.
    GameObject* timeLook = Child(level, "TimeEffects");
    auto* distort = timeLook->AddComponent<TimePauseDistortEffect>();
    distort->targetCam.Reset(cameraObject);
    distort->timeBlendingCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);
    distort->blockBlendingCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);
    // Each look is a material of the level's own (shader values by name), a depth colour and the rate
    // of the effect's shader clock; portrait screens and the speed run use the same looks.
    const auto look = [](const char* material, engine::Color colour, float timeFlow)
    {
        TimePauseDistortEffect::TimeDistortData data;
        data.material.Reset(
            engine::Resources::Load<engine::Material>(std::string("Lantern/TimeLooks/") + material));
        data.colour = colour;
        data.timeFlow = timeFlow;
        return data;
    };
    distort->offData = distort->port_offData = look("Off", {0.0f, 0.0f, 0.0f, 0.0f}, 1.0f);
    distort->pauseData = distort->port_pauseData = distort->speedPauseData =
        look("Pause", {0.05f, 0.08f, 0.16f, 0.6f}, 0.1f);
    distort->timeForwards = distort->port_timeForwards = distort->speedTimeForwards =
        look("Forwards", {0.16f, 0.1f, 0.04f, 0.4f}, 2.0f);
    distort->timeBackwards = distort->port_timeBackwards = distort->speedTimeBackwards =
        look("Backwards", {0.04f, 0.08f, 0.18f, 0.5f}, -2.0f);
    distort->blockedForwards = distort->port_blockedForwards =
        look("BlockedForwards", {0.3f, 0.05f, 0.02f, 0.8f}, 0.5f);
    distort->blockedBackwards = distort->port_blockedBackwards =
        look("BlockedBackwards", {0.02f, 0.04f, 0.3f, 0.8f}, -0.5f);
    auto* rewind = timeLook->AddComponent<VHSEffectOnRewind>();
    rewind->blendSpeed = 4.0f;
    rewind->blendCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    rewind->cryptageCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    rewind->parasiteCurve = engine::AnimationCurve::Linear(0, 0, 1, 9);
    rewind->parasite2Curve = engine::AnimationCurve::Linear(0, 0, 1, 12);

    // Play order: input, stage time, the markers, the bodies, their controllers, the characters, then
    // the zones that look at where the characters are.
    frame->playModeBehaviours_serialized.emplace_back(input);
    frame->playModeBehaviours_serialized.emplace_back(manager);
    for (const Walker* walker : {&odile, &cassor})
        frame->playModeBehaviours_serialized.emplace_back(walker->spawn);
    for (SplineObject* marker : roadMarkers)
        frame->playModeBehaviours_serialized.emplace_back(marker);
    for (InteractionZone* zone : zones)
        frame->playModeBehaviours_serialized.emplace_back(zone->zone.Get());
    for (const Walker* walker : {&odile, &cassor})
        frame->playModeBehaviours_serialized.emplace_back(walker->body);
    for (const Walker* walker : {&odile, &cassor})
        frame->playModeBehaviours_serialized.emplace_back(walker->controller);
    for (const Walker* walker : {&odile, &cassor})
        frame->playModeBehaviours_serialized.emplace_back(walker->character);
    for (InteractionZone* zone : zones)
        frame->playModeBehaviours_serialized.emplace_back(zone);

    SplineNetworkBuilder(network).CollectLoadedScenes().Build();
}

}  // namespace holms::test
