// The stage-time sensors' gym: Odile walks her path into a time block with the stick held forwards while
// state machines watch the clock reach a time, her passing a spline marker and a sync marker, her way
// into and out of a marker's sweet spot and a bell's interaction zone, a time accumulator filling and her
// push against the block, each raising a flag; one machine reads the sweet spot's strength, maps and
// blends it and reads the clock, and checks its variables are set; another answers an interaction's
// cut-in of stage time. Played by the game on its shipped script, and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_StageTimeSensors";
constexpr int kLast = 600;

using test::Spans;

float OffsetOfOdile(const test::GymRun& run, int frame)
{
    return run.frames[frame].line["objects"][0]["offset"].get<float>();
}

TEST(GymStageTimeSensors, EachSensorMovesItsStateMachineAsOdileGoes)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kLast + 1));

    // Odile walks two metres a second of stage time, which runs at one and a half times real time.
    const std::pair<const char*, Spans> flags[] = {
        {"ClockAtFlag", {{117, 120}}},         // stage time within 0.05 s of 3
        {"ClockPastFlag", {{121, kLast}}},     // and past it
        {"BeforeMarkerFlag", {{0, 118}}},      // before the marker at 6 m
        {"PassedMarkerFlag", {{119, kLast}}},  // crossing it
        {"PassedSyncFlag", {{199, kLast}}},    // her time past the sync marker's, at 10 m
        {"SweetZoneFlag", {{251, 306}}},       // in the sweet spot of the marker at 14 m
        {"SweetHotFlag", {{259, 299}}},        // at full strength in it
        {"SweetLeftFlag", {{307, kLast}}},     // out of it again
        {"BellZoneFlag", {{339, 379}}},        // offered the bell, from 17 m to 19 m
        {"AccumulatingFlag", {{99, kLast}}},   // half a second of stage time from 2 s on
        {"PushingFlag", {{512, kLast}}},       // the stick pushes against the block at 26 m
        {"CutInFlag", {}},                     // nothing cuts in on the way
    };
    for (const auto& [name, spans] : flags)
        EXPECT_EQ(run.DrawnSpans(name), spans) << name;

    EXPECT_NEAR(run.StageTimeAt(117), 3.0f, 0.05f);
    EXPECT_LT(OffsetOfOdile(run, 118), 6.0f);
    EXPECT_GE(OffsetOfOdile(run, 119), 6.0f);
    EXPECT_LT(OffsetOfOdile(run, 198), 10.0f);
    EXPECT_GE(OffsetOfOdile(run, 199), 10.0f);
    // Pushed against the block, the clock eases to a stand at its edge and holds there.
    for (int frame = 563; frame < kLast; ++frame)
        EXPECT_EQ(run.StageTimeAt(frame), run.StageTimeAt(562)) << "held at the block, frame " << frame;
}

class GymStageTimeSensorsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static engine::StateMachine* Machine(const char* name)
    {
        return Find(name)->GetComponent<engine::StateMachine>();
    }
    static float Variable(const char* machine, const char* name)
    {
        const engine::FsmVariable* variable = Machine(machine)->FindVariable(name);
        EXPECT_NE(variable, nullptr) << name;
        return variable ? variable->floatValue : 0.0f;
    }
};

TEST_F(GymStageTimeSensorsInPlay, TheReadingsFollowTheSweetSpotAndTheClock)
{
    // Frame N here is frame N - 1 of the trace. The sweet spot's strength, that squared through the
    // mapping curve, and a blend from 10 to 20 by it; the clock, its step and its step against a full
    // push of the stick.
    const struct
    {
        int frame;
        float strength;
        float eased;
        float lerped;
        float pace;
    } readings[] = {
        {100, 0.0f, 0.0f, 10.0f, 1.0f},
        {257, 0.583f, 0.340f, 15.83f, 1.0f},
        {280, 1.0f, 1.0f, 20.0f, 1.0f},
        {580, 0.0f, 0.0f, 10.0f, 0.0f},
    };
    for (const auto& reading : readings)
    {
        PlayTo(reading.frame);
        SCOPED_TRACE(reading.frame);
        EXPECT_NEAR(Variable("Readings", "strength"), reading.strength, 0.001f);
        EXPECT_NEAR(Variable("Readings", "eased"), reading.eased, 0.001f);
        EXPECT_NEAR(Variable("Readings", "lerped"), reading.lerped, 0.01f);
        EXPECT_EQ(Variable("Readings", "clock"), StageTime());
        EXPECT_EQ(Variable("Readings", "delta"), StageTimeManager::GetDeltaTime(TimeType::StageTime));
        EXPECT_NEAR(Variable("Readings", "pace"), reading.pace, 0.001f);
    }
    EXPECT_NEAR(Variable("SweetWatch", "strength"), 0.0f, 0.001f);
    EXPECT_GT(Variable("PushWatch", "elasticity"), 0.3f) << "pushing against the block";
}

TEST_F(GymStageTimeSensorsInPlay, TheBellZonesStrengthIsOdilesWhileSheIsOfferedIt)
{
    PlayTo(330);
    EXPECT_EQ(Variable("BellWatch", "strength"), 0.0f);
    PlayTo(360);
    EXPECT_EQ(Variable("BellWatch", "strength"), 1.0f);
}

TEST_F(GymStageTimeSensorsInPlay, TheSetUpChecksReportAVariableLeftEmpty)
{
    engine::StateMachine* readings = Machine("Readings");
    PlayTo(10);
    EXPECT_EQ(readings->FindVariable("odile")->gameObjectValue.Get(), Find("Odile"))
        << "stored by the scene-object action";
    EXPECT_TRUE(readings->CheckForErrors().empty());
    readings->FindVariable("odile")->gameObjectValue.Reset();
    readings->FindVariable("accumulator")->objectValue.Reset();
    const std::vector<std::string> expected = {
        "state 'Reading': Readings has a null scene object",
        "state 'Reading': Readings has a null Object which should not be allowed!"};
    EXPECT_EQ(readings->CheckForErrors(), expected);
}

TEST_F(GymStageTimeSensorsInPlay, AnInteractionsCutInIsFollowedFromStartToFinish)
{
    engine::StateMachine* watch = Machine("CutInWatch");
    PlayTo(10);
    auto cutIn = std::make_shared<StageTimeController_Interaction>(
        StageTimeController_Interaction::StageTimeInteractionSettings());
    StageTimeManager::instance()->PushTimeController(cutIn);
    Step(10, kDt);
    EXPECT_EQ(watch->GetActiveStateName(), "CutIn");
    const float ratio = Variable("CutInWatch", "ratio");
    EXPECT_GT(ratio, 0.0f);
    EXPECT_EQ(ratio, cutIn->GetStageTimeRatio());
    cutIn->Finish();
    Step(1, kDt);
    EXPECT_EQ(watch->GetActiveStateName(), "Done");
}

}  // namespace
}  // namespace holms
