/*
 * Puts one cart on a straight path with a marker zone and checks what an activation area writes to
 * the object paired with that cart. The area gets a list of zones and a list of proxies, each
 * joining a path controller to the interactable it moves. The recording interactable keeps
 * repeated writes as well as changes, so a test can tell one write from several equal ones. Tests
 * call Build first, which ends by starting the level, and then move stage time before they read
 * the record.
 */
#include "interaction/interactives/StageTimeObjectActivationArea.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/activation/IActivated.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// An interactive object that records every activation written to it.
class RecordingInteractable : public InteractiveObject, public IActivated
{
public:
    bool InternalIsInteractable(StageTimeObjectController*) override { return on; }
    bool DoInteract(StageTimeObjectController*) override { return on; }
    bool isActivated() const override { return on; }
    void SetIsActivated(bool value) override
    {
        // The value is recorded even when it equals the current one, so a redundant write
        // lengthens the list. Neither event is raised here, so the tests rely on the list alone.
        on = value;
        writes.push_back(value);
    }
    engine::Event<>& GetOnActivated() override { return activated; }
    engine::Event<>& GetOnDeactivated() override { return deactivated; }

    bool on = false;
    std::vector<bool> writes;
    engine::Event<> activated;
    engine::Event<> deactivated;
};

// A cart at 2 m/s from 0 on a 30 m path; the zone at 10 m is fully on from 9.5 m to 10.5 m.
class StageTimeObjectActivationAreaTest : public test::ControllerTestLevel
{
protected:
    void Build(StageTimeObjectActivationArea::Action action)
    {
        engine::Spline* path = MakeLine("Path", 30.0f);
        zone = AddMarker<SplineMarker>("Zone", path, 10.0f);
        cart = AddProp("Cart", path, 0.0f);
        carried = engine::GameObject::Create("Lever")->AddComponent<RecordingInteractable>();
        proxy = engine::GameObject::Create("MovingLever")->AddComponent<StageTimeInteractiveObject>();
        // The two halves of the proxy do different jobs: the cart's place on the path decides
        // inside or outside, and the lever receives the write.
        proxy->controller.Reset(cart);
        proxy->movingInteactable.Reset(carried);
        area = engine::GameObject::Create("Area")->AddComponent<StageTimeObjectActivationArea>();
        // The first entry is deliberately unset. The area has to pass over it and still find the
        // real zone behind it.
        area->zones = {engine::Ref<SplineMarker>(), engine::Ref<SplineMarker>(zone)};
        area->interactables = {engine::Ref<StageTimeInteractiveObject>(proxy)};
        // The action must be set before the start, because the first write happens there. With
        // DisableInside and the cart at 0 m, that write is true.
        area->action = action;
        Start();
    }

    SplineMarker* zone = nullptr;
    StageTimeObjectController* cart = nullptr;
    RecordingInteractable* carried = nullptr;
    StageTimeInteractiveObject* proxy = nullptr;
    StageTimeObjectActivationArea* area = nullptr;
};

TEST_F(StageTimeObjectActivationAreaTest, DisableInsideWritesOnceOnEntryAndOnceOnLeavingEitherWay)
{
    Build(StageTimeObjectActivationArea::Action::DisableInside);
    // Outside at the start: activated once by the initialisation.
    EXPECT_EQ(carried->writes, (std::vector<bool>{true}));
    // Each row holds the full history since Build, so the rows depend on each other and must run
    // in this order. At 4.8 s the cart is at 9.6 m and false is added; 5.0 s and 5.2 s stay inside
    // and add nothing; 5.5 s is 11 m and adds true.
    struct Case
    {
        float time;
        std::vector<bool> writes;
    };
    // Offsets 9, 9.6, 10, 10.4, 11, then back to 10 and 0.
    const Case cases[] = {
        {4.5f, {true}},
        {4.8f, {true, false}},
        {5.0f, {true, false}},
        {5.2f, {true, false}},
        {5.5f, {true, false, true}},
        {5.0f, {true, false, true, false}},
        {0.0f, {true, false, true, false, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        EXPECT_EQ(carried->writes, c.writes);
    }
}

TEST_F(StageTimeObjectActivationAreaTest, OnlyAFullStrengthZoneCountsAsInside)
{
    Build(StageTimeObjectActivationArea::Action::EnableInside);
    // Just below full strength at the carrier: outside.
    zone->curve = engine::AnimationCurve::Linear(-1.0f, 0.998f, 1.0f, 0.998f);
    // At 5 s the cart is at 10 m, exactly on the marker, so the middle of the flat curve decides.
    // 0.998 is still outside and 0.999 is inside.
    JumpTo(5.0f);
    EXPECT_FALSE(area->IsInsideAnyZone(proxy));
    EXPECT_FALSE(carried->on);
    zone->curve = engine::AnimationCurve::Linear(-1.0f, 0.999f, 1.0f, 0.999f);
    // The cart has not moved, only the curve has changed, so a step is run to let the area act on
    // the new strength.
    Step(1, kDt);
    EXPECT_TRUE(area->IsInsideAnyZone(proxy));
    EXPECT_TRUE(carried->on);
}

TEST_F(StageTimeObjectActivationAreaTest, AChangedNumberOfInteractablesRebuildsEveryState)
{
    Build(StageTimeObjectActivationArea::Action::EnableInside);
    JumpTo(5.0f);
    const size_t writes = carried->writes.size();
    // With the number of interactables unchanged, a second initialisation keeps the stored states
    // and writes nothing.
    area->Initialise();
    EXPECT_EQ(carried->writes.size(), writes);

    auto* second = engine::GameObject::Create("Second")->AddComponent<RecordingInteractable>();
    auto* secondProxy =
        engine::GameObject::Create("MovingSecond")->AddComponent<StageTimeInteractiveObject>();
    secondProxy->controller.Reset(cart);
    secondProxy->movingInteactable.Reset(second);
    area->interactables.emplace_back(secondProxy);
    // Two interactables against one stored state makes the area start over. The first lever is
    // written again although its value is the same, and the second gets its first write, true,
    // because it shares the cart at 10 m.
    area->Initialise();
    ASSERT_EQ(area->isInsideZone.size(), 2u);
    EXPECT_EQ(carried->writes.size(), writes + 1);
    EXPECT_EQ(second->writes, (std::vector<bool>{true}));
}

TEST_F(StageTimeObjectActivationAreaTest, TheEditorCheckTakesTheInteractablesAmongTheChildren)
{
    Build(StageTimeObjectActivationArea::Action::EnableInside);
    // With the list emptied, an entry can only come from the editor check, which finds the proxy
    // once it is parented under the area.
    area->interactables.clear();
    proxy->GetTransform()->SetParent(area->GetTransform());
    area->RunEditorCheck();
    ASSERT_EQ(area->interactables.size(), 1u);
    EXPECT_EQ(area->interactables[0].Get(), proxy);
}

}  // namespace
}  // namespace holms
