#pragma once

// A level with walking characters for frame-stepped tests of the character animator: the controller
// test level (stage time, a spline network, props at 2 m/s) whose props can carry a character rig: a
// `Character` with its animation table, an engine animator with the three character layers, a
// `CharacterAnimator` and a footstep player that records what it hears. Animators are driven after
// every controller, as a level lists them.

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimator.h"
#include "characters/footsteps/FootstepPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterData.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms::test
{
/// A footstep player that records every call.
class RecordingFootstepPlayer : public FootstepPlayer
{
public:
    struct Call
    {
        CharacterData::AnimationEventType type = CharacterData::AnimationEventType::Unknown;
        float delta = 0.0f;
    };

    void PlayFootstep(bool isLeft, float delta) override
    {
        calls.push_back({isLeft ? CharacterData::AnimationEventType::FootstepLeft
                                : CharacterData::AnimationEventType::FootstepRight,
                         delta});
    }
    void PlayJump(float delta) override { calls.push_back({CharacterData::AnimationEventType::Jump, delta}); }
    void PlayLand(float delta) override { calls.push_back({CharacterData::AnimationEventType::Land, delta}); }
    void PlayLadder(CharacterData::AnimationEventType type, float delta) override
    {
        calls.push_back({type, delta});
    }

    std::vector<Call> calls;
};

class CharacterTestRig : public ControllerTestLevel
{
protected:
    struct Rig
    {
        StageTimeObjectController* controller = nullptr;
        Character* character = nullptr;
        CharacterAnimator* animator = nullptr;
        engine::Animator* engineAnimator = nullptr;
        RecordingFootstepPlayer* footsteps = nullptr;
        SplineObject* body = nullptr;
    };

    /// Identifiers of the table's clips.
    static constexpr int32_t kIdle = 100;
    static constexpr int32_t kWalk = 200;
    static constexpr int32_t kWalkWithLantern = 201;

    void SetUp() override
    {
        // Also a fresh level in the middle of a test, after `ResetWorld()`.
        markers.clear();
        bodies.clear();
        controllers.clear();
        characterBehaviours.clear();
        ControllerTestLevel::SetUp();
        data = engine::Resources::CreateInstance<CharacterData>();
        data->heroData.Reset(movement);
        data->defaultAnimationId = kIdle;
        CharacterData::AnimationData idle;
        idle.name = "Idle";
        idle.identifier = kIdle;
        idle.movementSpeedIndex = 0;
        idle.clipLength = 2.0f;
        CharacterData::AnimationData walk;
        walk.name = "Walk";
        walk.identifier = kWalk;
        walk.movementSpeedIndex = 1;
        // One cycle a metre, half a second at the props' 2 m/s.
        walk.movementDistance = 1.0f;
        walk.clipLength = 0.5f;
        walk.animationEvents.keys = {0.08f, 0.45f};
        walk.animationEvents.eventType = {CharacterData::AnimationEventType::FootstepLeft,
                                          CharacterData::AnimationEventType::FootstepRight};
        data->fullBodyAnimationData = {idle, walk};
        data->blendIDs = {{kWalk, kWalkWithLantern, kWalk}};
    }

    static std::shared_ptr<const engine::AnimatorController> MakeAnimatorController()
    {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Character";
        controller->parameters = {engine::AnimatorControllerParameter::Make(
                                      "IsCarryingLantern", engine::AnimatorParameterType::Bool),
                                  engine::AnimatorControllerParameter::Make(
                                      "FullBodyAnimation_Realtime", engine::AnimatorParameterType::Int)};
        // States answer to the table's identifiers; tests add clips 300 to 599 as they need them.
        std::vector<engine::AnimatorControllerState> states = {{"Idle", 2.0f, true, kIdle},
                                                               {"Walk", 0.5f, true, kWalk},
                                                               {"WalkLantern", 0.5f, true, kWalkWithLantern}};
        for (int32_t action = 300; action < 600; action += 100)
            states.push_back({"Action" + std::to_string(action), 1.0f, false, action});
        controller->layers = {{"Initial", states, 1.0f}, {"Final", states, 0.0f}, {"Realtime", states, 0.0f}};
        return controller;
    }

    /// A prop that is a character: its body carries the rig.
    Rig AddCharacter(const std::string& name, engine::Spline* spline, float offset,
                     CharacterIdentifier identifier = CharacterIdentifier::Odile)
    {
        Rig rig;
        rig.controller = AddProp(name, spline, offset);
        rig.body = rig.controller->splineObject();
        engine::GameObject* object = rig.body->GetGameObject();
        rig.engineAnimator = object->AddComponent<engine::Animator>();
        rig.engineAnimator->SetController(MakeAnimatorController());
        rig.footsteps = object->AddComponent<RecordingFootstepPlayer>();
        object->SetActive(false);
        rig.character = object->AddComponent<Character>();
        rig.character->identifier = identifier;
        rig.character->data.Reset(data);
        rig.character->splineObject.Reset(rig.body);
        rig.animator = object->AddComponent<CharacterAnimator>();
        object->SetActive(true);
        characterBehaviours.emplace_back(rig.character);
        characterBehaviours.emplace_back(rig.animator);
        return rig;
    }

    /// The level's `Start`, with the characters' behaviours listed after the controllers.
    void StartLevel()
    {
        driver->playModeBehaviours_serialized.emplace_back(manager);
        for (SplineObject* marker : markers)
            driver->playModeBehaviours_serialized.emplace_back(marker);
        for (SplineObject* body : bodies)
            driver->playModeBehaviours_serialized.emplace_back(body);
        for (StageTimeObjectController* controller : controllers)
            driver->playModeBehaviours_serialized.emplace_back(controller);
        for (const engine::Ref<engine::Component>& behaviour : characterBehaviours)
            driver->playModeBehaviours_serialized.push_back(behaviour);
        driver->OnAfterDeserialize();
        ASSERT_TRUE(SplineNetworkBuilder(network).CollectLoadedScenes().Build());
        speed->speed = 0.0f;
        Step(1, kDt);
    }

    /// The state and normalised time a layer shows.
    static std::pair<int32_t, float> Layer(const Rig& rig, int layer)
    {
        const engine::AnimatorStateInfo info = rig.engineAnimator->GetCurrentAnimatorStateInfo(layer);
        return {info.shortNameHash, info.normalizedTime};
    }

    CharacterData* data = nullptr;
    std::vector<engine::Ref<engine::Component>> characterBehaviours;
};

}  // namespace holms::test
