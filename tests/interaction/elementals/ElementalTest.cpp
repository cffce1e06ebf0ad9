/*
 * Checks who owns a glob, how it flies and when it dies. Containers made by the fixture write each
 * gain and loss into a shared log, so tests can compare both the events and their order. A glob's
 * position is read from its moving part, a child object, and its death through a Ref that turns
 * null. Ownership changes and their events come at once, while flights and deaths need frames to
 * be stepped. The last test stands apart and covers the animator parameters of StarLightGlob.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/StarLightGlob.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;
// An eighth of a second is exact in binary, so eight frames add up to one second without rounding
// and the frame counts below are reliable.
constexpr double kFrame = 0.125;

class ElementalTest : public EngineTest
{
protected:
    ElementalContainer* MakeContainer(const std::string& name,
                                      const engine::Vector3& where = engine::Vector3(0.0f))
    {
        auto* container = engine::GameObject::Create(name)->AddComponent<ElementalContainer>();
        container->GetTransform()->SetPosition(where);
        // The handlers capture the fixture and write to its log. Their subscriptions are kept in a
        // member, so a test that starts a new world can drop them together.
        subscriptions.push_back(container->OnRecievedElemental.Subscribe(
            [this](ElementalContainer* c, Elemental* g)
            { log.push_back(c->GetName() + " got " + g->GetName()); }));
        subscriptions.push_back(
            container->OnLostElemental.Subscribe([this](ElementalContainer* c, Elemental* g)
                                                 { log.push_back(c->GetName() + " lost " + g->GetName()); }));
        return container;
    }

    /// A glob whose moving part is a child at its root.
    static Elemental* MakeGlob(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* glob = object->AddComponent<Elemental>();
        engine::GameObject* body = engine::GameObject::Create(name + "Body");
        body->GetTransform()->SetParent(object->GetTransform());
        glob->flyingTransform.Reset(body->GetTransform());
        return glob;
    }

    static bool Alive(const engine::Ref<Elemental>& glob) { return glob.Get() != nullptr; }

    // Hands over the entries and leaves the log empty, so each check sees only what has happened
    // since the one before.
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    std::vector<engine::Subscription> subscriptions;
};
}  // namespace

TEST_F(ElementalTest, AGlobBelongsToOneContainerAndAContainerHoldsOneGlob)
{
    ElementalContainer* flower = MakeContainer("Flower");
    ElementalContainer* lantern = MakeContainer("Lantern");
    Elemental* first = MakeGlob("First");
    Elemental* second = MakeGlob("Second");

    first->currentOwner(flower);
    EXPECT_EQ(TakeLog(), (Log{"Flower got First"}));
    first->currentOwner(lantern);
    // The order matters: the old container reports its loss before the new one reports its gain,
    // so a listener never sees the glob in two places.
    EXPECT_EQ(TakeLog(), (Log{"Flower lost First", "Lantern got First"}));
    EXPECT_TRUE(flower->CanRecieveElemental());
    EXPECT_EQ(lantern->GetElement(), first);

    // A second glob for a full container: the one it held is let go and dies.
    const engine::Ref<Elemental> evicted(first);
    second->currentOwner(lantern);
    EXPECT_EQ(TakeLog(), (Log{"Lantern lost First", "Lantern got Second"}));
    EXPECT_EQ(first->currentOwner(), nullptr);
    EXPECT_EQ(lantern->GetElement(), second);
    Step();
    EXPECT_FALSE(Alive(evicted));
    // The loss was reported when the glob was evicted; its actual destruction a frame later must
    // not report it again or disturb the second glob.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(lantern->GetElement(), second);

    // Letting go of a glob the container does not hold changes nothing.
    lantern->RemoveElemental(MakeGlob("Stranger"));
    EXPECT_TRUE(TakeLog().empty());
    // Popping returns the glob and reports the loss, where killing would also have destroyed it.
    EXPECT_EQ(lantern->PopElemental(), second);
    EXPECT_EQ(TakeLog(), (Log{"Lantern lost Second"}));
}

TEST_F(ElementalTest, KillingOrDestroyingLosesTheGlobOnceAndItDies)
{
    struct Case
    {
        const char* name;
        bool destroyContainer;
    };
    for (const Case c : {Case{"killed", false}, Case{"container destroyed", true}})
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world, and the subscriptions to the previous case's
        // container are dropped with it.
        ResetWorld();
        subscriptions.clear();
        ElementalContainer* lantern = MakeContainer("Lantern");
        Elemental* glob = MakeGlob("Glob");
        const engine::Ref<Elemental> held(glob);
        glob->currentOwner(lantern);
        // Throws away the entry for the glob's arrival, so the comparison below holds the loss
        // alone.
        TakeLog();
        if (c.destroyContainer)
            engine::Object::Destroy(lantern->GetGameObject());
        else
            lantern->KillAll();
        Step();
        // A single entry in both cases: destroying the container takes its glob along and still
        // reports the loss, just as killing does.
        EXPECT_EQ(TakeLog(), (Log{"Lantern lost Glob"}));
        EXPECT_FALSE(Alive(held));
    }
}

TEST_F(ElementalTest, AFlightWaitsOutItsDelayFollowsItsCurveAndThenRidesWithItsTarget)
{
    engine::Transform* target = engine::GameObject::Create("Target")->GetTransform();
    target->SetPosition(engine::Vector3(8.0f, 0.0f, 0.0f));
    struct Case
    {
        const char* name;
        float delay;
        float duration;
        // The moving part's x after the call and after each following frame (a glob that does not fly
        // reaches its target in the next late update), then the frame (0: within the call) at which the
        // callback ran.
        std::vector<float> xs;
        int finishedAt;
    };
    // The call itself already counts as one frame. The one-second flight is therefore at 8 × 0.125
    // = 1 right after it and reaches 8 at frame 7. The delay of 0.5 s is four frames, used up at
    // frame 3. In both, the callback follows one frame after the arrival; with no time at all it
    // runs within the call.
    const Case cases[] = {
        {"no time", 0.0f, 0.0f, {0.0f, 8.0f}, 0},
        {"only a delay", 0.5f, 0.0f, {0.0f, 0.0f, 0.0f, 8.0f, 8.0f}, 4},
        {"one second", 0.0f, 1.0f, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 8.0f}, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Elemental* glob = MakeGlob(std::string("Glob ") + c.name);
        // Gives the new glob a frame of its own before it is sent off.
        Step(1, kFrame);
        Elemental::QuickEase ease;
        ease.delay = c.delay;
        ease.duration = c.duration;
        ease.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // −1 means that the callback has not run, which keeps it apart from 0, a callback made
        // within the call.
        int finishedAt = -1;
        int frame = 0;
        glob->FlyToTransform(target, &ease, [&] { finishedAt = frame; });
        for (float x : c.xs)
        {
            SCOPED_TRACE(frame);
            EXPECT_NEAR(glob->flying()->GetPosition().x, x, 1e-4f);
            if (frame + 1 < static_cast<int>(c.xs.size()))
            {
                // A glob counts as transferring until its callback has run, even in the frame
                // where it is already at the target. The last entry is left to the check after the
                // loop.
                EXPECT_EQ(glob->IsTransferring(), finishedAt < 0);
            }
            // The counter goes up before the step, so a callback made during that step records the
            // number of the frame it belongs to.
            ++frame;
            Step(1, kFrame);
        }
        EXPECT_EQ(finishedAt, c.finishedAt);
        EXPECT_FALSE(glob->IsTransferring());
        // Moving the target after the arrival shows that the glob goes on following it. The target
        // is then put back, because the next case starts from the same x and y.
        target->SetPosition(engine::Vector3(8.0f, 2.0f, 0.0f));
        Step(1, kFrame);
        EXPECT_NEAR(glob->flying()->GetPosition().y, 2.0f, 1e-4f);
        target->SetPosition(engine::Vector3(8.0f, 0.0f, 0.0f));
    }
}

TEST_F(ElementalTest, AGlobSentIntoTheVoidLeavesItsContainerAtOnceAndDiesOnArrival)
{
    ElementalContainer* flower = MakeContainer("Flower");
    Elemental* glob = MakeGlob("Glob");
    const engine::Ref<Elemental> held(glob);
    // Attaching with neither ease nor callback is allowed, and the glob then tracks the
    // container's attach point.
    glob->AttachToContainer(flower, nullptr, nullptr);
    EXPECT_EQ(glob->worldTrackingTransform.Get(), flower->attachPoint());
    TakeLog();
    // 0.25 s is two frames, and it has to be set before the transfer starts. After one frame the
    // glob is still alive; after three it has arrived and been destroyed.
    glob->toVoid.duration = 0.25f;
    engine::Transform* away = engine::GameObject::Create("Away")->GetTransform();
    Step(1, kFrame);
    glob->TransferToVoid(away);
    // The loss is reported before any frame has passed, so the flower can take another glob while
    // this one is still flying.
    EXPECT_EQ(TakeLog(), (Log{"Flower lost Glob"}));
    EXPECT_TRUE(flower->CanRecieveElemental());
    Step(1, kFrame);
    EXPECT_TRUE(Alive(held));
    Step(2, kFrame);
    EXPECT_FALSE(Alive(held));
}

TEST(StarLightGlob, TheFlowerIsOpenForEveryHolderButAClosedFlower)
{
    // This test has no fixture, so it resets the engine itself, here and again at the end, to keep
    // its objects away from other tests.
    engine::Engine::Reset();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The controller has to declare both parameters under the names that are hashed below, since
    // the glob and the checks reach them by hash alone.
    controller->parameters = {
        engine::AnimatorControllerParameter::Make("FlowerOpen", engine::AnimatorParameterType::Bool),
        engine::AnimatorControllerParameter::Make("Holder", engine::AnimatorParameterType::Int)};
    engine::GameObject* object = engine::GameObject::Create("Glob");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* glob = object->AddComponent<StarLightGlob>();
    glob->animator.Reset(animator);
    glob->boolFlowerOpen = engine::Animator::StringToHash("FlowerOpen");
    glob->intLightHolder = engine::Animator::StringToHash("Holder");
    using Holder = StarLightGlob::LightHolder;
    for (Holder holder : {Holder::FlowerClosed, Holder::FlowerOpen, Holder::LanternOdile,
                          Holder::LanternJumper, Holder::Vizizi, Holder::LightBridge, Holder::Beacon})
    {
        SCOPED_TRACE(static_cast<int>(holder));
        glob->holder(holder);
        EXPECT_EQ(glob->holder(), holder);
        // The holder is passed on as the number of its enum value, so reordering the enum would
        // change what the animator receives.
        EXPECT_EQ(animator->GetInteger(glob->intLightHolder), static_cast<int32_t>(holder));
        EXPECT_EQ(animator->GetBool(glob->boolFlowerOpen), holder != Holder::FlowerClosed);
    }
    glob->TriggerLanternToBeacon();
    EXPECT_EQ(animator->GetInteger(glob->intLightHolder), 6);
    engine::Engine::Reset();
}

}  // namespace holms
