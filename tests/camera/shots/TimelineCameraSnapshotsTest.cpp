/*
 * Checks how a timeline of camera keys turns a time into a blended shot, per-shot weights and the
 * director's base camera. The fixture holds three shots with fields of view 10, 20 and 30, keyed
 * at 0, 2 and 4 s, so one number tells which shots took part in a blend and by how much. Some
 * tests pass a time in directly, others set the stage clock and let the timeline or the director
 * read it. The last ones cover keys without a shot, an empty key list and the timeline's
 * destruction.
 */
#include "camera/shots/TimelineCameraSnapshots.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "camera/director/CameraController.h"
#include "camera/settings/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::CameraController;
using holms::CameraControllerSettings;
using holms::CameraShot;
using holms::TimelineCameraSnapshots;

namespace
{
TimelineCameraSnapshots::SnapshotKeyFrame Key(float time, int32_t id)
{
    TimelineCameraSnapshots::SnapshotKeyFrame key;
    key.time = time;
    key.snapShotKey = id;
    return key;
}

class TimelineCameraSnapshotsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<stagetimetest::StageTimeTestLevel>(false);
        timeline = engine::GameObject::Create("Timeline")->AddComponent<TimelineCameraSnapshots>();
        // Ids start at 1 and the assets at index 0, so shot 2 uses assets[1] with a field of view
        // of 20.
        for (int32_t id : {1, 2, 3})
        {
            // The reference is only good until the next emplace_back may move the vector's
            // elements, so it is used within this pass alone.
            CameraShot& shot = timeline->shots.shots.emplace_back();
            shot.uniqueID = id;
            shot.cameraSettings = &assets[id - 1];
            assets[id - 1].cameraSettings.cameraFieldOfView = 10.0f * static_cast<float>(id);
        }
        timeline->keyFrames = {Key(0.0f, 1), Key(2.0f, 2), Key(4.0f, 3)};
        Step();
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the level was built on top of the base fixture and goes before
        // it.
        level.reset();
        EngineTest::TearDown();
    }

    static float FieldOfViewAt(TimelineCameraSnapshots& timeline, float time)
    {
        const std::optional<CameraShot::SnapShot> shot = timeline.GetCameraForStageTime(time);
        // -1 stands for no shot; no asset here has that field of view, so a missing shot can't
        // pass for a real one.
        return shot ? shot->cameraSettings().cameraFieldOfView : -1.0f;
    }

    std::unique_ptr<stagetimetest::StageTimeTestLevel> level;
    CameraControllerSettings assets[3];
    TimelineCameraSnapshots* timeline = nullptr;
};
}  // namespace

TEST_F(TimelineCameraSnapshotsTest, BlendsTheKeysAroundATimeAndHoldsTheEnds)
{
    struct Case
    {
        float time;
        float fieldOfView;
    };
    // Blends are linear between neighbouring keys: 3.5 s is three quarters of the way from 2 s to
    // 4 s, so 20 + 10 * 0.75 = 27.5. Times before the first key or after the last give that key's
    // shot unblended.
    const Case cases[] = {{-5.0f, 10.0f}, {0.0f, 10.0f}, {1.0f, 15.0f}, {2.0f, 20.0f},
                          {3.5f, 27.5f},  {4.0f, 30.0f}, {9.0f, 30.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(FieldOfViewAt(*timeline, c.time), c.fieldOfView, 1e-4f);
    }
    // The last query above was for 9 s and gave shot 3, yet the current shot is still 1: asking
    // for a time doesn't move the timeline.
    ASSERT_NE(timeline->CopyCurrentShotData(), nullptr);
    EXPECT_EQ(timeline->CopyCurrentShotData()->uniqueID, 1);
}

TEST_F(TimelineCameraSnapshotsTest, ShotWeightsFollowTheClock)
{
    struct Case
    {
        float time;
        float weights[3];
    };
    // The weights of a row add up to 1. At 0.5 s a quarter of the way from key 0 s to key 2 s is
    // done, which leaves 0.75 for shot 1 and 0.25 for shot 2.
    const Case cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f}}, {0.5f, {0.75f, 0.25f, 0.0f}}, {3.0f, {0.0f, 0.5f, 0.5f}},
        {4.0f, {0.0f, 0.0f, 1.0f}},  {6.0f, {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        holms::StageTimeManager::SetTime(holms::TimeType::StageTime, c.time);
        for (int32_t id = 1; id <= 3; ++id)
            EXPECT_NEAR(timeline->GetShotWeight(id), c.weights[id - 1], 1e-4f) << "shot " << id;
    }
}

TEST_F(TimelineCameraSnapshotsTest, TheDirectorTakesTheStageTimeTimelineAsItsBase)
{
    auto* director = engine::GameObject::Create("Camera")->AddComponent<CameraController>();
    holms::StageTimeManager::SetTime(holms::TimeType::StageTime, 1.0f);
    EXPECT_NEAR(director->GetTimelineCamera().cameraSettings().cameraFieldOfView, 15.0f, 1e-4f);
    EXPECT_EQ(TimelineCameraSnapshots::GetInstance(holms::TimeType::StageTime), timeline);
    EXPECT_EQ(TimelineCameraSnapshots::GetInstance(holms::TimeType::RealTime), nullptr);

    // On another clock the timeline is no longer the director's base, though instance() still
    // finds it. At this stage time it would have given 15.
    timeline->timeType = holms::TimeType::RealTime;
    EXPECT_EQ(TimelineCameraSnapshots::instance(), timeline);
    EXPECT_FLOAT_EQ(director->GetTimelineCamera().cameraSettings().cameraFieldOfView,
                    30.0f);  // The initial shot.
}

TEST_F(TimelineCameraSnapshotsTest, AKeyNamingAMissingShotIsLoggedOnceAndTheOtherKeyStandsIn)
{
    auto* director = engine::GameObject::Create("Camera")->AddComponent<CameraController>();
    // The middle key now names an id that no shot has, so both queries below blend with a missing
    // side.
    timeline->keyFrames[1].snapShotKey = 7;
    LogCapture log;
    // At 1 s only the key at 0 s has a shot, and it is taken whole: 10, not a blend. At 3 s the
    // same goes for the key at 4 s.
    EXPECT_NEAR(FieldOfViewAt(*timeline, 1.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(FieldOfViewAt(*timeline, 3.0f), 30.0f, 1e-4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Snapshot with id: 7 NOT FOUND")) << log.Describe();

    // With no shot at all the director falls back to its initial shot.
    timeline->keyFrames = {Key(0.0f, 8)};
    holms::StageTimeManager::SetTime(holms::TimeType::StageTime, 1.0f);
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f);
    EXPECT_EQ(timeline->GetShotWeight(8), 0.0f);
}

TEST_F(TimelineCameraSnapshotsTest, NoKeyFramesBecomeOneAtTimeZero)
{
    LogCapture log;
    timeline->keyFrames.clear();
    EXPECT_EQ(timeline->GetShotWeight(1), 0.0f);
    EXPECT_FALSE(timeline->GetCameraForStageTime(0.0f).has_value());  // Key 0 names no shot.
    // Two queries ran on the emptied list, and still there is a single key: the second one found
    // the key already added.
    ASSERT_EQ(timeline->keyFrames.size(), 1u);
    EXPECT_EQ(timeline->keyFrames[0].snapShotKey, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Snapshot with id: 0 NOT FOUND"));
}

TEST_F(TimelineCameraSnapshotsTest, LeavesTheRegistryWhenDestroyed)
{
    // The fixture's timeline pointer dangles from here on; nothing may read through it, and
    // TearDown doesn't.
    engine::Object::DestroyImmediate(timeline->GetGameObject());
    EXPECT_EQ(TimelineCameraSnapshots::instance(), nullptr);
}
