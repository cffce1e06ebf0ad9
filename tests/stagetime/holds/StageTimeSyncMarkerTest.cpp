/*
 * Checks how a stage time is worked out from the moment a controller passes a marker or works
 * through a hold, and how that time reaches the components that start from it. The fixtures lay
 * out splines, markers and a cart, call Start(), and then ask for times that follow from distance
 * and speed, with -1 meaning that no time was found. A static marker answers from its baked value,
 * and a lock shared by the markers makes them answer with the last computed one. The last test
 * carries both kinds of time through the starter components into recording targets, one stepped
 * frame after each change of setup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/holds/StartAnimationFromSyncMarker.h"
#include "stagetime/holds/StartObjectsFromSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// A component that takes a start time, recording what it is given.
class RecordingStart : public engine::Behaviour, public IConfigurableStartTime
{
public:
    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override
    {
        startTime = value;
        ++writes;
    }
    TimeType GetTimeScale() const override { return TimeType::StageTime; }
    void SetTimeScale(TimeType /*value*/) override {}

    // Starts at a value that no test expects, so a target that was never written cannot pass for
    // one that received its time.
    float startTime = -100.0f;
    // Counts calls rather than changes, so a repeated write of the same time would still show up.
    int writes = 0;
};

// A 30 m path walked at 2 m/s from 0 by a cart; a second path the cart never reaches.
class StageTimeSyncMarkerTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        path = MakeLine("Path", 30.0f);
        elsewhere = MakeLine("Elsewhere", 30.0f, engine::Vector3(0.0f, 0.0f, 20.0f));
    }

    // Leaving out the character gives Unknown, which the cases below treat as any controller on
    // the spline.
    StageTimeSyncMarker* AddSyncMarker(engine::Spline* spline, float offset,
                                       CharacterIdentifier watch = CharacterIdentifier::Unknown)
    {
        auto* marker = AddMarker<StageTimeSyncMarker>("Sync", spline, offset);
        marker->watchCharacter = watch;
        return marker;
    }

    engine::Spline* path = nullptr;
    engine::Spline* elsewhere = nullptr;
};

TEST_F(StageTimeSyncMarkerTest, AnswersThePassageTimePlusItsOffsetOrMinusOne)
{
    struct Case
    {
        const char* name;
        bool onPath;
        CharacterIdentifier watch;
        float timeOffset;
        float expected;
    };
    // The cart is Odile; it passes 20 m at 10 s.
    const Case cases[] = {
        {"any controller on the spline", true, CharacterIdentifier::Unknown, 0.0f, 10.0f},
        {"with an offset", true, CharacterIdentifier::Unknown, 2.0f, 12.0f},
        {"a named character", true, CharacterIdentifier::Odile, 0.0f, 10.0f},
        {"a named character that is absent", true, CharacterIdentifier::Cassor, 0.0f, -1.0f},
        {"a jumper that is absent", true, CharacterIdentifier::Jumper, 0.0f, -1.0f},
        {"a place never reached", false, CharacterIdentifier::Odile, 2.0f, -1.0f},
    };
    std::vector<StageTimeSyncMarker*> markers;
    for (const Case& c : cases)
    {
        // Each case has its own marker at 20 m, and the markers and the cart are all in place
        // before Start().
        StageTimeSyncMarker* marker = AddSyncMarker(c.onPath ? path : elsewhere, 20.0f, c.watch);
        marker->timeOffset = c.timeOffset;
        markers.push_back(marker);
    }
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    cart->GetGameObject()->AddComponent<Character>()->identifier = CharacterIdentifier::Odile;
    Start();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(markers[i]->SafeGetStageTimeOfMarker(), cases[i].expected, 1e-4f);
        // The answer is also stored in the marker, and asking again gives exactly the stored
        // value, hence no tolerance here.
        EXPECT_EQ(markers[i]->calculatedStageTime, markers[i]->SafeGetStageTimeOfMarker());
    }
}

TEST_F(StageTimeSyncMarkerTest, AStaticMarkerKeepsItsBakedTimeWhenItsControllerIsGone)
{
    StageTimeSyncMarker* marker = AddSyncMarker(path, 20.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    // Going static bakes at once: 20 m at 2 m/s puts 10 s into bakedStageTime while the cart still
    // exists.
    marker->SetIsStatic(true);
    EXPECT_TRUE(marker->IsStatic());
    EXPECT_NEAR(marker->bakedStageTime, 10.0f, 1e-4f);
    engine::Object::Destroy(cart->GetGameObject());
    Step(1, kDt);
    // A fresh computation would find no controller now, as the -1 further down shows, so 10 s can
    // only come from the bake.
    EXPECT_NEAR(marker->SafeGetStageTimeOfMarker(), 10.0f, 1e-4f);
    // Switching back bakes again (nothing to watch now) and computes afresh.
    marker->SetIsStatic(false);
    EXPECT_EQ(marker->bakedStageTime, -1.0f);
    EXPECT_EQ(marker->SafeGetStageTimeOfMarker(), -1.0f);
}

TEST_F(StageTimeSyncMarkerTest, ARequestDuringAComputationAnswersThePreviousTime)
{
    StageTimeSyncMarker* marker = AddSyncMarker(path, 20.0f);
    AddProp("Cart", path, 0.0f);
    Start();
    {
        // The lock is not tied to one marker: it raises a static flag for as long as the object
        // lives, and the end of this scope clears it.
        StageTimeSyncMarker::DisposableCheckStageTimeLock lock;
        // Nothing has been computed yet, so the previous time is still -1 although the cart is
        // there to be found.
        EXPECT_EQ(marker->SafeGetStageTimeOfMarker(), -1.0f);
        // A static switch under the lock bakes nothing.
        marker->SetIsStatic(true);
        // 0 is the untouched field. A bake that ran and found nothing would have left -1, as in
        // the test above.
        EXPECT_EQ(marker->bakedStageTime, 0.0f);
        marker->SetIsStatic(false);
    }
    EXPECT_FALSE(StageTimeSyncMarker::isCheckingStageTime);
    EXPECT_NEAR(marker->SafeGetStageTimeOfMarker(), 10.0f, 1e-4f);
    marker->timeOffset = 5.0f;
    StageTimeSyncMarker::DisposableCheckStageTimeLock lock;
    // A new computation would give 10 + 5 = 15 s. The lock holds the answer at the 10 s computed
    // before the offset changed.
    EXPECT_NEAR(marker->SafeGetStageTimeOfMarker(), 10.0f, 1e-4f);
}

// A hold at 10 m with actions of 1 s and 2 s: the cart's run-up ends at 4.75 s, it arrives at 5.25 s,
// starts its second action at 6.25 s and leaves at 8.25 s.
class StageTimeHoldSyncPointTest : public StageTimeSyncMarkerTest
{
protected:
    // Must run before Start(). Until then hold and cart are null.
    void BuildHold()
    {
        hold = AddMarker<StageTimeHold>("Hold", path, 10.0f);
        hold->actionData = {StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
                            StageTimeHold::ActionData(0, 2.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        cart = AddProp("Cart", path, 0.0f);
    }

    StageTimeHold* hold = nullptr;
    StageTimeObjectController* cart = nullptr;
};

TEST_F(StageTimeHoldSyncPointTest, WalksAheadBeforeTheHoldIsReachedAndThenReadsItsTimeline)
{
    BuildHold();
    Start();
    struct Case
    {
        int32_t actionIndex;
        float expected;
    };
    // Index 0 is the end of the run-up and 1 the arrival, where the first action begins. With two
    // actions, 2 is the start of the second (5.25 + 1) and 3 the departure (6.25 + 2).
    const Case cases[] = {{0, 4.75f}, {1, 5.25f}, {2, 6.25f}, {3, 8.25f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.actionIndex);
        StageTimeHoldSyncPoint point;
        point.controller.Reset(cart);
        point.hold.Reset(hold);
        point.actionIndex = c.actionIndex;
        // Added on top of the time read from the hold, so index 0 answers 4.75 + 0.5 = 5.25 s.
        point.offset = 0.5f;
        EXPECT_NEAR(point.CalculateStageTime_LEGACY(), c.expected + 0.5f, 1e-4f);
        // The walk ahead filled the hold's timeline, which now answers without a walk.
        EXPECT_NEAR(point.CalculateStageTimeAllowFailure(), c.expected + 0.5f, 1e-4f);
        EXPECT_NEAR(point.CalculateStageTime(), c.expected + 0.5f, 1e-4f);
    }
    // Walking ahead must not move the cart's own history, which still stands at its first entry.
    EXPECT_EQ(cart->GetHistory()->activeIndex, 0);
}

TEST_F(StageTimeHoldSyncPointTest, FindsTheOneAdmittedCharacterOrTheFirstControllerOnTheSpline)
{
    BuildHold();
    StageTimeObjectController* other = AddProp("Other", elsewhere, 0.0f);
    other->GetGameObject()->AddComponent<Character>()->identifier = CharacterIdentifier::Cassor;
    Start();
    StageTimeHoldSyncPoint byList;
    byList.hold.Reset(hold);
    hold->whiteList = {CharacterIdentifier::Cassor};
    // The listed character is on the other spline, so this match goes by identifier and not by who
    // walks the hold's path.
    EXPECT_EQ(byList.GetController(), other);
    // Once found it is kept.
    hold->whiteList.clear();
    // With the list empty a new search would pick the cart, as bySpline does below, so getting the
    // same controller back shows that it was kept.
    EXPECT_EQ(byList.GetController(), other);

    StageTimeHoldSyncPoint bySpline;
    bySpline.hold.Reset(hold);
    // Index 2 falls at 6.25 s, between the two jumps below: 6.0 s is still before it and 6.5 s is
    // past it.
    bySpline.actionIndex = 2;
    EXPECT_EQ(bySpline.GetController(), cart);
    JumpTo(6.0f);
    EXPECT_FALSE(bySpline.HasTimePassed());
    JumpTo(6.5f);
    EXPECT_TRUE(bySpline.HasTimePassed());

    // With neither hold nor controller set, the point answers -1 and an invalid pointer instead of
    // failing.
    StageTimeHoldSyncPoint empty;
    EXPECT_EQ(empty.CalculateStageTime(), -1.0f);
    EXPECT_FALSE(empty.GetPointer_LEGACY().IsValid());
}

TEST_F(StageTimeHoldSyncPointTest, StartersTakeTheSyncPointTimeOrTheMarkerTimeWhenItIsKnown)
{
    BuildHold();
    StageTimeSyncMarker* marker = AddSyncMarker(path, 20.0f);
    Start();
    engine::GameObject* targets = engine::GameObject::Create("Targets");
    auto* first = targets->AddComponent<RecordingStart>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<RecordingStart>();
    auto* notConfigurable = engine::GameObject::Create("Plain")->AddComponent<StageTimeObjectController>();

    auto* animation = engine::GameObject::Create("Animation")->AddComponent<StartAnimationFromSyncMarker>();
    animation->setStartTime.Reset(first);
    animation->syncMarker.Reset(marker);
    animation->timeOffset = 1.0f;
    auto* objects = engine::GameObject::Create("Objects")->AddComponent<StartObjectsFromSyncMarker>();
    objects->syncMarker.Reset(marker);
    objects->timeOffset = 1.0f;
    // Each entry has its own offset, which adds to the component's: second gets 13.5 + 1 + 0.5 =
    // 15 s, while first gets 13.5 + 1 = 14.5 s. The other entry cannot take a start time and must
    // not keep second from getting its own.
    objects->starters = {{engine::Ref<engine::Component>(second), 0.5f},
                         {engine::Ref<engine::Component>(notConfigurable), 0.0f}};

    // Marker road: the marker's time plus the offset. The cart passes 20 m at 13.5 s, 3.5 s later than
    // without the hold (0.25 s more on each side of the stop, and 3 s of actions).
    Step(1, kDt);
    EXPECT_NEAR(first->startTime, 14.5f, 1e-4f);
    EXPECT_NEAR(second->startTime, 15.0f, 1e-4f);

    // A marker time of exactly 0 starts nothing.
    marker->bakedStageTime = 0.0f;
    // The field is set directly because SetIsStatic(true) would bake again and overwrite the 0
    // just stored.
    marker->staticMarker = true;
    // Cleared so that the counts below cover only the next step.
    first->writes = second->writes = 0;
    Step(1, kDt);
    EXPECT_EQ(first->writes, 0);
    EXPECT_EQ(second->writes, 0);

    // Sync-point road: the entry's time and the point's offset, never the component's.
    for (StageTimeHoldSyncPoint* point : {&animation->syncPoint, &objects->syncPoint})
    {
        point->controller.Reset(cart);
        point->hold.Reset(hold);
        // Index 2 is 6.25 s. The components' offset of 1 s is still set but left out, so first
        // gets 6.25 s and second 6.25 + 0.5 = 6.75 s. The marker is still assigned too, so a
        // usable sync point takes precedence over it.
        point->actionIndex = 2;
    }
    Step(1, kDt);
    EXPECT_NEAR(first->startTime, 6.25f, 1e-4f);
    EXPECT_NEAR(second->startTime, 6.75f, 1e-4f);

    objects->DisableAndCancelStartTimes();
    EXPECT_FALSE(objects->GetEnabled());
    // Cancelling overwrites the 6.75 s that second held with a time close to a million seconds.
    EXPECT_NEAR(second->startTime, 999999.5f, 1.0f);

    // A target without start-time parts is reported once.
    engine::test::LogCapture log;
    animation->setStartTime.Reset(notConfigurable);
    // Three frames meet the same bad target, which shows that the error is not repeated on each
    // one.
    Step(3, kDt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Plain is not IConfigurableStartTime"))
        << log.Describe();
}

}  // namespace
}  // namespace holms
