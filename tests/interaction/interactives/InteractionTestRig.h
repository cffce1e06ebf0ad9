#pragma once

// A level for frame-stepped tests of interactive objects and zones: the character test level with a
// 40 m path along +X, Odile standing 2 m along it, and two interaction clips in the characters' table
// (`kReach`, one second with its Interact moment a quarter in; `kTouch`, one second with no Interact
// moment). Zones and other play-mode behaviours a test adds are driven after the characters. Frames are
// 1/8 s unless a test says otherwise, so timers add up exactly.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/text/Format.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/holds/StageTimeHold.h"
#include "tests/characters/footsteps/CharacterTestRig.h"

namespace holms::test
{
/// An interactive object whose own test and action the test sets; it counts its actions.
class TestInteractiveObject : public InteractiveObject
{
public:
    bool WillAutoActivateForController(StageTimeObjectController*) override { return autoActivate; }
    bool InternalIsInteractable(StageTimeObjectController*) override { return usable; }
    bool DoInteract(StageTimeObjectController*) override
    {
        ++actions;
        return usable;
    }

    bool usable = true;
    bool autoActivate = false;
    int actions = 0;
};

class InteractionTestRig : public CharacterTestRig
{
protected:
    static constexpr double kFrame = 0.125;
    static constexpr int32_t kReach = 300;
    static constexpr int32_t kTouch = 400;

    void SetUp() override
    {
        log.clear();
        subscriptions.clear();
        CharacterTestRig::SetUp();
        CharacterData::AnimationData reach;
        reach.name = "Reach";
        reach.identifier = kReach;
        reach.type = CharacterAnimationType::Action;
        reach.clipLength = 1.0f;
        reach.actionOffset = engine::Vector3(0.0f, 0.0f, -1.0f);
        reach.animationEvents.keys = {0.25f};
        reach.animationEvents.eventType = {CharacterData::AnimationEventType::Interact};
        CharacterData::AnimationData touch = reach;
        touch.name = "Touch";
        touch.identifier = kTouch;
        touch.animationEvents = {};
        data->fullBodyAnimationData.push_back(reach);
        data->fullBodyAnimationData.push_back(touch);
        path = MakeLine("Path", 40.0f);
        odile = AddCharacter("Odile", path, 2.0f);
    }

    /// A test object on its own scene object, with Odile's interaction clip when asked.
    TestInteractiveObject* MakeObject(const std::string& name, int32_t odileClip = 0)
    {
        auto* object = engine::GameObject::Create(name)->AddComponent<TestInteractiveObject>();
        if (odileClip != 0)
            object->interactionAnimations = {{CharacterIdentifier::Odile, odileClip}};
        return object;
    }

    /// A zone for the object on a new marker at `offset` of the path, driven with the level.
    InteractionZone* MakeZone(const std::string& name, InteractiveObject* target, float offset)
    {
        auto* made = Drive(engine::GameObject::Create(name)->AddComponent<InteractionZone>());
        made->targetObject.Reset(target);
        made->zone.Reset(AddMarker<SplineMarker>(name + "Marker", path, offset));
        return made;
    }

    /// A hold on the path with two actions, of 1 s and 2 s.
    StageTimeHold* AddHold(const std::string& name, float offset)
    {
        auto* hold = AddMarker<StageTimeHold>(name, path, offset);
        hold->actionData = {StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
                            StageTimeHold::ActionData(0, 2.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        return hold;
    }

    /// Drives the behaviour with the level, after the characters.
    template <class T>
    T* Drive(T* behaviour)
    {
        characterBehaviours.emplace_back(behaviour);
        return behaviour;
    }

    /// Starts the level and runs one frame of `kFrame`, so that the frame time the objects read is it.
    void StartWithFrames()
    {
        StartLevel();
        Step(1, kFrame);
    }

    /// Records every event of the object into `log` as "<prefix><event> <controller name or none>".
    void Record(InteractiveObject* object, const std::string& prefix = "")
    {
        subscriptions.push_back(object->OnInteractiveStateChanged.Subscribe(
            [this, prefix](InteractiveObject*, StageTimeObjectController* c) { Note(prefix + "state", c); }));
        subscriptions.push_back(object->OnInteractedWithObject.Subscribe(
            [this, prefix](InteractiveObject*, StageTimeObjectController* c)
            { Note(prefix + "interacted", c); }));
        subscriptions.push_back(object->OnCharacterInteractedWithObject.Subscribe(
            [this, prefix](InteractiveObject*, StageTimeObjectController* c)
            { Note(prefix + "moment", c); }));
        subscriptions.push_back(object->OnCharacterProximityChange.Subscribe(
            [this, prefix](InteractiveObject*, StageTimeObjectController* c, float weight, bool interactive) {
                Note(
                    prefix + engine::Format("near {0:0.00} {1}", weight, interactive ? "usable" : "unusable"),
                    c);
            }));
    }

    /// Records the static animation and zone events as "began", "finished", "offer" and "end offer".
    void RecordStatics()
    {
        subscriptions.push_back(InteractiveObject::OnBeganCharacterInteractionAnimation.Subscribe(
            [this](InteractiveObject*, Character*) { log.push_back("began"); }));
        subscriptions.push_back(InteractiveObject::OnFinishedCharacterInteractionAnimation.Subscribe(
            [this](InteractiveObject*) { log.push_back("finished"); }));
        subscriptions.push_back(InteractionZoneBase::OnBecomeInteractive.Subscribe(
            [this](InteractionZoneBase*, StageTimeObjectController* c) { Note("offer", c); }));
        subscriptions.push_back(InteractionZoneBase::OnEndedInteractive.Subscribe(
            [this](InteractionZoneBase*, StageTimeObjectController* c) { Note("end offer", c); }));
    }

    /// The log so far, emptied.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    engine::Spline* path = nullptr;
    Rig odile;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subscriptions;

private:
    void Note(const std::string& what, const StageTimeObjectController* controller)
    {
        log.push_back(what + " " + (controller ? controller->GetName() : std::string("none")));
    }
};

}  // namespace holms::test
