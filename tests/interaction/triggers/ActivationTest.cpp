/*
 * Exercises the activation components on objects built in code, wired together through
 * ActivatedSceneObject and moved on with Step. The component under test reads flags, or whether
 * and where an object is present, and passes the result to its targets. The tests tell apart a
 * combiner that reacts inside a source's setter and a driver that writes its target again each
 * frame. Events are collected as labelled text in one list, so their order can be compared as well
 * as their number.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/physics/Collider.h"
#include "foundation/activation/ActivatedBehaviour.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "interaction/triggers/ActivatedObjectAnimation.h"
#include "interaction/triggers/MultiActivatedObject.h"
#include "interaction/triggers/ProximityTriggerActivator.h"
#include "interaction/triggers/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/triggers/TriggerAnimatorIfSceneObjectIsOn.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using Calls = std::vector<std::string>;

namespace
{
// Adds nothing to its base, so what the tests see on it is the behaviour of ActivatedBehaviour
// itself.
class Gate : public ActivatedBehaviour
{
};

class ActivationTest : public EngineTest
{
protected:
    // The state is set before the caller can subscribe, so this first change does not show up in
    // the recorded events.
    static SimpleActivatedSceneObject* MakeFlag(bool on, const char* name = "Flag")
    {
        auto* flag = engine::GameObject::Create(name)->AddComponent<SimpleActivatedSceneObject>();
        flag->SetIsActivated(on);
        return flag;
    }

    /// Records the events of an activation component.
    void Listen(IActivated* target, const std::string& label)
    {
        // The label is captured by copy because the handlers run after this call has returned,
        // when the reference parameter may no longer be valid.
        subscriptions.push_back(
            target->GetOnActivated().Subscribe([this, label] { raised.push_back(label + " on"); }));
        subscriptions.push_back(
            target->GetOnDeactivated().Subscribe([this, label] { raised.push_back(label + " off"); }));
    }

    std::vector<engine::Subscription> subscriptions;
    Calls raised;
};
}  // namespace

TEST_F(ActivationTest, AWireWithoutAnActivationTargetReadsFalseAndIgnoresWrites)
{
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Animator>();
    SimpleActivatedSceneObject* flag = MakeFlag(true);
    // One wire is empty and the other points at a component that is not an activation target. Both
    // must resolve to null and swallow the write.
    for (ActivatedSceneObject wire : {ActivatedSceneObject(), ActivatedSceneObject(plain)})
    {
        EXPECT_EQ(wire.activated(), nullptr);
        EXPECT_FALSE(wire.isActivated());
        wire.SetIsActivated(true);
    }

    ActivatedSceneObject wire(flag);
    EXPECT_TRUE(wire.isActivated());
    // The wire keeps its reference while the flag goes away, so it has to notice that the target
    // is gone, read false and still accept a write.
    engine::Object::Destroy(flag->GetGameObject());
    Step();
    EXPECT_FALSE(wire.isActivated());
    wire.SetIsActivated(true);
}

TEST_F(ActivationTest, TheFlagKindRaisesOnlyOnChangesAndItsEventBeforeSwitchingItsObject)
{
    auto* object = engine::GameObject::Create("Door");
    auto* flag = object->AddComponent<SimpleActivatedSceneObject>();
    flag->setSceneObjectActive = true;
    // Subscribed ahead of the general listener, so its entry comes first in the list. It samples
    // the object's state at the moment of the event, which shows that the event is raised before
    // the object is switched off.
    subscriptions.push_back(flag->OnDeactivated.Subscribe(
        [&] { raised.push_back(object->GetActiveSelf() ? "off while active" : "off after inactive"); }));
    Listen(flag, "door");

    // A new flag is already on, so this write changes nothing and must stay silent.
    flag->SetIsActivated(true);
    EXPECT_TRUE(raised.empty());
    flag->SetIsActivated(false);
    EXPECT_EQ(raised, (Calls{"off while active", "door off"}));
    EXPECT_FALSE(object->GetActiveSelf());
    // The flag's own object is inactive by now. The setter must work all the same, or a door that
    // switched itself off could not be brought back.
    flag->SetIsActivated(true);
    EXPECT_TRUE(object->GetActiveSelf());
}

TEST_F(ActivationTest, TheFlagKindSwitchesItsObjectToItsStoredStateWhenCreated)
{
    auto* object = engine::GameObject::Create("Door");
    // The object is inactive while the component is added, so the fields can be filled in before
    // it wakes and applies them.
    object->SetActive(false);
    auto* flag = object->AddComponent<SimpleActivatedSceneObject>();
    flag->setSceneObjectActive = true;
    flag->_isActivated = false;
    object->SetActive(true);  // wakes it
    EXPECT_FALSE(object->GetActiveSelf());
}

TEST_F(ActivationTest, TheEnabledFlagKindRaisesWhoeverChangesItAndNothingForTheSameValue)
{
    auto* object = engine::GameObject::Create("Zone");
    auto* gate = object->AddComponent<Gate>();
    Listen(gate, "gate");

    gate->SetIsActivated(true);
    EXPECT_TRUE(raised.empty());
    // The setter is not involved here: switching the whole object off and on must raise the same
    // events. Together with the setter call further down this gives off, on, off.
    object->SetActive(false);
    EXPECT_FALSE(gate->IsActiveAndEnabled());
    object->SetActive(true);
    gate->SetIsActivated(false);
    EXPECT_FALSE(gate->isActivated());
    EXPECT_EQ(raised, (Calls{"gate off", "gate on", "gate off"}));
}

TEST_F(ActivationTest, CombinesItsSourcesByMethod)
{
    using Method = MultiActivatedObject::Method;
    struct Case
    {
        Method method;
        std::vector<bool> sources;
        bool expected;
    };
    // With no sources ALL holds, while ANY and ONLY_ONE do not. The value 7 is no named method and
    // must act like ALL: one on and one off gives false, which rules out ANY and ONLY_ONE, and two
    // on gives true.
    const Case cases[] = {
        {Method::ALL, {}, true},
        {Method::ANY, {}, false},
        {Method::ONLY_ONE, {}, false},
        {Method::ALL, {true, true, false}, false},
        {Method::ANY, {true, true, false}, true},
        {Method::ONLY_ONE, {true, true, false}, false},
        {Method::ALL, {true, true}, true},
        {Method::ONLY_ONE, {false, true, false}, true},
        {static_cast<Method>(7), {true, false}, false},
        {static_cast<Method>(7), {true, true}, true},
    };
    for (const Case& c : cases)
    {
        for (bool invert : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << ", "
                                              << c.sources.size() << " sources, invert " << invert);
            ResetWorld();
            // The target starts at the opposite of the wanted value, so a combiner that wrote
            // nothing would fail. For ALL with two sources on and invert set, the wanted value is
            // false and the target starts true.
            SimpleActivatedSceneObject* target = MakeFlag(!(c.expected != invert), "Target");
            auto* multi = engine::GameObject::Create("Multi")->AddComponent<MultiActivatedObject>();
            multi->combineMethod = c.method;
            multi->invertResult = invert;
            multi->targetSceneObject.SetTarget(target);
            for (bool on : c.sources)
                multi->sceneObjectsToWatch.emplace_back(MakeFlag(on));
            // A wire that resolves to nothing is skipped by every method.
            multi->sceneObjectsToWatch.emplace_back();
            Step();
            // The combiner reports its result before inversion, and the inversion shows only in
            // what the target receives.
            EXPECT_EQ(multi->IsActivated(), c.expected);
            EXPECT_EQ(target->isActivated(), c.expected != invert);
        }
    }
}

TEST_F(ActivationTest, RecombinesWhenASourceChangesNotEveryFrame)
{
    SimpleActivatedSceneObject* target = MakeFlag(false, "Target");
    SimpleActivatedSceneObject* first = MakeFlag(true);
    SimpleActivatedSceneObject* second = MakeFlag(false);
    auto* multi = engine::GameObject::Create("Multi")->AddComponent<MultiActivatedObject>();
    multi->targetSceneObject.SetTarget(target);
    // The sources are on and off, so the first combination is false, which the target already is.
    multi->sceneObjectsToWatch = {ActivatedSceneObject(first), ActivatedSceneObject(second)};
    Step();
    EXPECT_FALSE(target->isActivated());

    second->SetIsActivated(true);
    // Read without a Step in between: the source's event drives the combination directly.
    EXPECT_TRUE(target->isActivated());
    // Writes the target behind the combiner's back. Both sources are on, so combining again in one
    // of the next three frames would turn it back to true.
    target->SetIsActivated(false);
    Step(3);
    EXPECT_FALSE(target->isActivated());

    // Gone, it no longer listens.
    engine::Object::Destroy(multi->GetGameObject());
    Step();
    // Ends with both sources on again, a combination that would set the target to true if the
    // destroyed combiner still heard the events.
    first->SetIsActivated(false);
    first->SetIsActivated(true);
    EXPECT_FALSE(target->isActivated());
}

TEST_F(ActivationTest, ACombinerWithoutATargetReportsItOnce)
{
    auto* multi = engine::GameObject::Create("Multi")->AddComponent<MultiActivatedObject>();
    SimpleActivatedSceneObject* source = MakeFlag(true);
    multi->sceneObjectsToWatch.emplace_back(source);
    engine::test::LogCapture log;
    Step();
    // The Step makes the first attempt to combine and this change gives cause for a second, yet a
    // single error may be logged.
    source->SetIsActivated(false);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (Calls{"MultiActivatedObject has no activation target"}));
}

TEST_F(ActivationTest, TheAnimationFollowsTheActivationOfItsObject)
{
    auto* object = engine::GameObject::Create("Lamp");
    auto* flag = object->AddComponent<SimpleActivatedSceneObject>();
    auto* animator = object->AddComponent<engine::Animator>();
    auto* animation = object->AddComponent<ActivatedObjectAnimation>();
    animation->animator = animator;
    animation->boolActive = engine::Animator::StringToHash("Active");
    // Stays in place while the animator is used without being bound to anything; nothing is
    // asserted about what it catches.
    engine::test::LogCapture unboundAnimatorWarnings;
    Step();
    flag->SetIsActivated(false);
    flag->SetIsActivated(true);

    std::vector<bool> written;
    // The requests are filtered by kind and parameter, so other writes to the animator do not
    // count. The three values left are the starting state from the first frame and the two changes
    // after it.
    for (const engine::AnimatorRequest& request : animator->GetRequests())
    {
        if (request.kind == engine::AnimatorRequest::Kind::SetBool && request.id == animation->boolActive)
            written.push_back(request.boolValue);
    }
    EXPECT_EQ(written, (std::vector<bool>{true, false, true}));
}

TEST_F(ActivationTest, FollowsWhetherTheWatchedObjectIsOnEveryFrame)
{
    auto* watched = engine::GameObject::Create("Watched");
    SimpleActivatedSceneObject* target = MakeFlag(false);
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<SetActivatedIfSceneObjectIsOn>();
    driver->whichObject = watched;
    // The empty wire stands first to show that it does not keep the ones behind it from being
    // written.
    driver->sceneObjectsToActivate = {ActivatedSceneObject(), ActivatedSceneObject(target)};
    Step();
    EXPECT_TRUE(target->isActivated());

    // Unlike the combiner, this driver writes again each frame, so a change made to the target
    // from outside lasts until the next Step.
    target->SetIsActivated(false);
    Step();
    EXPECT_TRUE(target->isActivated());
    watched->SetActive(false);
    Step();
    EXPECT_FALSE(target->isActivated());
    // With nothing to watch the target stays off, although the object watched before is on again.
    driver->whichObject = nullptr;
    watched->SetActive(true);
    Step();
    EXPECT_FALSE(target->isActivated());
}

TEST_F(ActivationTest, TheStateAnimatorPlaysTheStateOfTheFirstPairWhoseObjectIsOn)
{
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    auto* animator = engine::GameObject::Create("Anim")->AddComponent<SimpleStageTimeStateAnimator>();
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<TriggerAnimatorIfSceneObjectIsOn>();
    driver->animator.Reset(animator);
    driver->defaultState = 7;
    // Order decides: with both objects on, the pair listed earlier wins and state 2 plays. The
    // pair without an object is passed over and does not count as on, and with no object on the
    // default 7 plays.
    driver->states = {{nullptr, 1}, {first, 2}, {second, 3}};
    struct Case
    {
        bool firstOn, secondOn;
        int32_t state;
    };
    const Case cases[] = {{true, true, 2}, {false, true, 3}, {false, false, 7}, {true, false, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.firstOn) + std::to_string(c.secondOn));
        first->SetActive(c.firstOn);
        second->SetActive(c.secondOn);
        Step();
        EXPECT_EQ(animator->playingState, c.state);
    }
}

TEST_F(ActivationTest, TheProximityActivatorSwitchesItsWiresByWhetherATrackedObjectIsInside)
{
    auto* volume = engine::GameObject::Create("Volume")->AddComponent<engine::BoxCollider>();
    // The box surrounds the origin and reaches 1 to each side, so the walker is outside at 5 and
    // inside at 0.5. The other tracked object stays outside at 10.
    volume->size = engine::Vector3(2.0f);
    auto* far = engine::GameObject::Create("Far");
    far->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    auto* walker = engine::GameObject::Create("Walker");
    walker->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    SimpleActivatedSceneObject* whenPresent = MakeFlag(false);
    SimpleActivatedSceneObject* whenAbsent = MakeFlag(false);
    auto* activator = engine::GameObject::Create("Activator")->AddComponent<ProximityTriggerActivator>();
    activator->triggerVolume = volume;
    activator->trackObjects = {nullptr, far->GetTransform(), walker->GetTransform()};
    // The second value is the presence that turns the wire on. With true the flag follows presence
    // and with false it follows absence, so the two flags end up opposite.
    activator->activations = {{ActivatedSceneObject(whenPresent), true},
                              {ActivatedSceneObject(), true},
                              {ActivatedSceneObject(whenAbsent), false}};
    Step();
    EXPECT_FALSE(whenPresent->isActivated());
    EXPECT_TRUE(whenAbsent->isActivated());

    walker->GetTransform()->SetPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
    Step();
    EXPECT_TRUE(whenPresent->isActivated());
    EXPECT_FALSE(whenAbsent->isActivated());

    // Without its volume it reports once and leaves the wires as they are.
    activator->triggerVolume = nullptr;
    engine::test::LogCapture log;
    // The walker leaves the box, which would turn the first flag off if the wires were still being
    // written. Two frames run to show that the error is not repeated.
    walker->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    Step(2);
    EXPECT_TRUE(whenPresent->isActivated());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (Calls{"ProximityTriggerActivator has no trigger volume"}));
}
