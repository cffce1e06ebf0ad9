/*
 * Follows wisps from recorded trails to what is shown: interpolating and blending the data,
 * playing it in real time or by the stage clock, laying it over a sphere, and recording new trails
 * with the mouse. The real-time player advances each wisp frame by frame and destroys it after its
 * life, while the stage-time player works from a schedule of spawns and shows what the clock value
 * calls for. The fixture supplies a wisp blueprint, two trails and a fixed random seed. Tests
 * usually change a player's fields and trails before Start or BuildSchedule, because the schedule
 * is laid out from them.
 */
#include "app/GameTypes.h"
#include "characters/wisps/WispPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/wisps/TrailRecorder.h"
#include "characters/wisps/WispCreator.h"
#include "characters/wisps/WispLifetimeComponents.h"
#include "characters/wisps/WispPlaybackSphere.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/VectorMath.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{
using engine::Vector3;

// Takes the two lists as they are, without matching their lengths, so that a test can also build
// malformed trails.
TrailData Trail(std::vector<float> keys, std::vector<Vector3> points)
{
    TrailData trail;
    trail._keys = std::move(keys);
    trail._points = std::move(points);
    return trail;
}

// At 0.25 s the trail is halfway through its first segment and at 0.75 s halfway through its
// second. Times before the first key or after the last rest on the end points and are not
// extrapolated.
TEST(TrailData, InterpolatesBetweenKeysAndRestsOnItsEnds)
{
    const TrailData trail =
        Trail({0.0f, 0.5f, 1.0f}, {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 2.0f, 0.0f)});
    struct Case
    {
        float time;
        Vector3 expected;
    };
    const Case cases[] = {{0.25f, {0.5f, 0.0f, 0.0f}},
                          {0.75f, {1.0f, 1.0f, 0.0f}},
                          {1.0f, {1.0f, 2.0f, 0.0f}},
                          {7.0f, {1.0f, 2.0f, 0.0f}},
                          {-1.0f, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_LT(engine::Distance(trail.Interpolate(c.time), c.expected), 1e-6f);
    }
    EXPECT_FLOAT_EQ(trail.duration(), 1.0f);
    // A long evenly recorded trail finds its segment from the guess.
    TrailData line;
    for (int i = 0; i <= 100; ++i)
    {
        line._keys.push_back(static_cast<float>(i) * 0.1f);
        line._points.push_back({static_cast<float>(i), 0.0f, 0.0f});
    }
    // The keys are 0.1 s apart, so 5.05 s lies halfway between points 50 and 51. The wider
    // tolerance leaves room for float rounding in the keys.
    EXPECT_NEAR(line.Interpolate(5.05f).x, 50.5f, 1e-3f);
    // Bad content: more keys than points reads only as far as both go, an empty trail is the origin.
    EXPECT_EQ(Trail({0.0f, 1.0f, 2.0f}, {Vector3(3.0f)}).Interpolate(1.5f), Vector3(3.0f));
    // With no keys at all there is no end to rest on, and the result is the origin.
    EXPECT_EQ(TrailData{}.Interpolate(1.0f), Vector3(0.0f));
}

// The two close ratios pin down the switch: 0.6667 is already a hair above two thirds and still
// keeps the first set, while 0.6668 takes the second. The set is never mixed, only the death time
// and the range are.
TEST(WispData, LerpBlendsTheNumbersAndSwitchesTheTrailSetAboveTwoThirds)
{
    // This test has no fixture, so it resets the engine itself, before and after, to keep its
    // objects apart from other tests.
    engine::Engine::Reset();
    auto* first = engine::Resources::CreateInstance<WispSavedData>();
    auto* second = engine::Resources::CreateInstance<WispSavedData>();
    WispData a;
    a.data.Reset(first);
    a.deathTime = 1.0f;
    a.spawnRange = {0.0f, 2.0f};
    WispData b;
    b.data.Reset(second);
    b.deathTime = 3.0f;
    b.spawnRange = {2.0f, 4.0f};
    WispData out;
    WispData::Lerp(a, b, 0.6667f, out);
    EXPECT_EQ(out.data.Get(), first);
    WispData::Lerp(a, b, 0.6668f, out);
    EXPECT_EQ(out.data.Get(), second);
    WispData::Lerp(a, b, 0.5f, out);
    EXPECT_FLOAT_EQ(out.deathTime, 2.0f);
    EXPECT_EQ(out.spawnRange, FloatRange(1.0f, 3.0f));
    EXPECT_FLOAT_EQ(WispData::Default().deathTime, 3.0f);
    EXPECT_EQ(WispData::Default().spawnRange, FloatRange(1.0f, 1.0f));
    engine::Engine::Reset();
}

// A level with stage time and a content folder holding a wisp blueprint that scales over its life.
class WispTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        // The blueprint names its component by a type string, so the game's types are registered
        // before it is loaded.
        holms::app::RegisterGameTypes();
        folder.Write("resources/Wisp.blueprint.json",
                     R"({"root": {"name": "Wisp", "components": [{"type": "WispScaleOverLifetime"}]}})");
        // Set before the load below, which looks for "Wisp" in this folder's resources.
        engine::ContentFolder::SetRoot(folder.Path());
        blueprint = engine::Resources::Load<engine::Blueprint>("Wisp");
        // A fatal failure in SetUp makes the test framework skip the test's body, so no test runs
        // with a null blueprint.
        ASSERT_NE(blueprint, nullptr);
        trails = engine::Resources::CreateInstance<WispSavedData>();
        // The first trail lasts 2 s and the second 0.5 s. Tests that need one known lifetime cut
        // the list down to the first.
        trails->trails = {Trail({0.0f, 1.0f, 2.0f},
                                {Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f), Vector3(10.0f, 10.0f, 0.0f)}),
                          Trail({0.0f, 0.5f}, {Vector3(0.0f, 0.0f, 1.0f), Vector3(-20.0f, 5.0f, 1.0f)})};
        // A fixed seed makes the random spawns repeat from run to run.
        engine::Random::InitState(7);
    }

    // Puts a playback sphere and a player on one object but does not start them, so the caller can
    // still set fields. The players refer to the fixture's one set of trails, so a change to it
    // made after this call and before Start still counts.
    template <class T>
    T* MakePlayer()
    {
        engine::GameObject* object = engine::GameObject::Create("Wisps");
        auto* sphere = object->AddComponent<WispPlaybackSphere>();
        sphere->sphereSize = Vector3(2.0f);
        sphere->radius = {1.0f, 2.0f};
        auto* player = object->AddComponent<T>();
        player->trailBlueprint.Reset(blueprint);
        player->wisps.Reset(trails);
        player->playbackTransform.Reset(sphere);
        return player;
    }

    /// Where each shown wisp of the stage-time player is, by record.
    static std::vector<std::pair<size_t, Vector3>> Shown(const WispPlayerSceneTime& player)
    {
        std::vector<std::pair<size_t, Vector3>> shown;
        for (size_t i = 0; i < player.spawnedWisps.size(); ++i)
        {
            // Records without a wisp at present are skipped, but the record's index is kept, so
            // two snapshots can be compared record by record.
            if (const engine::Transform* wisp = player.spawnedWisps[i].wisp.Get())
                shown.emplace_back(i, wisp->GetLocalPosition());
        }
        return shown;
    }

    const engine::test::TempFolder folder{"holms-wisps"};
    engine::Blueprint* blueprint = nullptr;
    WispSavedData* trails = nullptr;
};

// A wisp lives for its trail's length plus the death time, here 2 + 1 = 3 s. The test steps until
// the first one goes, noting on the way when new ones appear.
TEST_F(WispTest, TheRealTimePlayerSpawnsAtOnceThenWithinItsRangeAndDestroysWispsAfterTheirLife)
{
    auto* player = MakePlayer<WispPlayerRealTime>();
    trails->trails.resize(1);  // the 2 s trail only
    player->deathTime = 1.0f;
    Start();
    ASSERT_EQ(player->activeWisps.size(), 1u);
    // A copy of the reference, since the player's list drops the wisp in the end. Get() turns null
    // once the transform is destroyed, which is what ends the loop below.
    const engine::Ref<engine::Transform> first = player->activeWisps.front().wisp;
    EXPECT_EQ(first->GetParent(), player->GetTransform());
    // Spawns keep coming 0.1 to 1 s apart.
    std::vector<float> spawnTimes{0.0f};
    // The size of the list a frame ago. On the frame when the first wisp goes the list is one
    // shorter, so the check below adds one back: five before and four after is no spawn, five
    // before and five after is one.
    size_t seen = 1;
    float elapsed = 0.0f;
    // The limit of 4 s ends the loop even if the wisp is never destroyed; the checks after it then
    // fail.
    while (first.Get() && elapsed < 4.0f)
    {
        Step(1, kDt);
        elapsed += static_cast<float>(kDt);
        // Count wisps made this frame: the list grows at its end.
        if (player->activeWisps.size() + (first.Get() ? 0u : 1u) > seen)
            spawnTimes.push_back(elapsed);
        seen = player->activeWisps.size();
    }
    EXPECT_FALSE(first.Get());
    // Destroyed on the first frame past 3 s of play.
    EXPECT_NEAR(elapsed, 3.0f, 2.0f * static_cast<float>(kDt));
    for (size_t i = 1; i < spawnTimes.size(); ++i)
    {
        // Spawns can only happen on a frame, so each gap may miss the range by up to two frames at
        // either end.
        EXPECT_GE(spawnTimes[i] - spawnTimes[i - 1], 0.1f - 2.0f * static_cast<float>(kDt));
        EXPECT_LE(spawnTimes[i] - spawnTimes[i - 1], 1.0f + 2.0f * static_cast<float>(kDt));
    }
    // Keeps the loop above from passing with hardly any gaps to look at.
    EXPECT_GE(spawnTimes.size(), 3u);
}

TEST_F(WispTest, TheRealTimePlayerFollowsTheTrailThroughItsPlaybackSpace)
{
    auto* player = MakePlayer<WispPlayerRealTime>();
    trails->trails.resize(1);
    // With 100 s between spawns the wisp made at the start is the only one during the test.
    player->spawnRange = {100.0f, 100.0f};
    Start();
    ASSERT_EQ(player->activeWisps.size(), 1u);
    Step(30, kDt);
    // Refers into the player's list, so no frame may be stepped while it is in use. The expected
    // place is worked out from the wisp's own spawn data and play time, which makes the random
    // draw irrelevant.
    const WispPlayerRealTime::Wisp& wisp = player->activeWisps.front();
    const Vector3 expected =
        IWispSpawnUtils::TransformPoint(*wisp.spawnData, wisp.data.Interpolate(wisp.playTime));
    EXPECT_LT(engine::Distance(wisp.wisp->GetLocalPosition(), expected), 1e-5f);
    // Thirty steps come to 31 frames of play, because the start already counts for one.
    EXPECT_NEAR(wisp.playTime, 31.0f * static_cast<float>(kDt), 1e-4f);
}

// Records what is shown while the clock climbs, then visits the same times in reverse. What is
// shown must depend on the clock value alone, including which record each wisp belongs to.
TEST_F(WispTest, TheStageTimePlayerShowsTheSameWispsAtAClockValueWhicheverWayItGotThere)
{
    auto* player = MakePlayer<WispPlayerSceneTime>();
    player->deathTime = 0.5f;
    Start();
    ASSERT_FALSE(player->spawnedWisps.empty());
    struct Probe
    {
        float time;
        std::vector<std::pair<size_t, Vector3>> shown;
    };
    std::vector<Probe> forwards;
    for (float t : {0.7f, 1.9f, 3.3f, 4.8f, 6.2f, 9.1f})
    {
        JumpTo(t);
        forwards.push_back({t, Shown(*player)});
    }
    // Back down in other steps, then forwards again in small ones.
    for (auto it = forwards.rbegin(); it != forwards.rend(); ++it)
    {
        SCOPED_TRACE(it->time);
        // Overshoots and comes back, so each time is now reached from above, where the first pass
        // reached it from below.
        JumpTo(it->time + 0.37f);
        JumpTo(it->time);
        const auto shown = Shown(*player);
        // Fatal, because the loop below indexes both lists by one count.
        ASSERT_EQ(shown.size(), it->shown.size());
        for (size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_EQ(shown[i].first, it->shown[i].first);
            EXPECT_LT(engine::Distance(shown[i].second, it->shown[i].second), 1e-5f);
        }
    }
    // Something was shown at some probe, and a clock a loop later shows the same.
    EXPECT_TRUE(
        std::any_of(forwards.begin(), forwards.end(), [](const Probe& p) { return !p.shown.empty(); }));
    // Element 1 is the snapshot taken at 1.9 s. Only the number of wisps is compared one loop
    // later.
    JumpTo(1.9f + player->timeToLoopSpawns);
    EXPECT_EQ(Shown(*player).size(), forwards[1].shown.size());
}

TEST_F(WispTest, AStageTimePlayerGivenItsTrailsAfterItsStartLaysItsScheduleOutThen)
{
    auto* player = MakePlayer<WispPlayerSceneTime>();
    // Without trails Start has nothing to schedule; the layout has to follow once SetData brings
    // them.
    player->wisps.Reset();
    Start();
    EXPECT_TRUE(player->spawnedWisps.empty());
    WispData data;
    data.data.Reset(trails);
    data.deathTime = 0.5f;
    player->SetData(data);
    JumpTo(2.0f);
    EXPECT_FALSE(player->spawnedWisps.empty());
    EXPECT_FLOAT_EQ(player->deathTime, 0.5f);
}

// With a loop of 5 s, a clock at 10.5 s is 0.5 s into its loop. That is before the spawn at 4.5,
// so it is also taken as 5.5, which lies before the death at 6 and counts as alive. At 6.2 s the
// wisp is past its death, and at 4.4 s it is neither spawned nor left over from the loop before.
TEST_F(WispTest, AWispThatOutlivesTheLoopsEndLivesOnAtTheStartOfTheNextLoop)
{
    auto* player = MakePlayer<WispPlayerSceneTime>();
    WispPlayerSceneTime::LoopingWispData record;
    record.spawnTime = 4.5f;
    record.deathTime = 6.0f;
    EXPECT_EQ(player->GetAliveTime(5.5f, record), 5.5f);
    EXPECT_EQ(player->GetAliveTime(10.5f, record), 5.5f);
    EXPECT_EQ(player->GetAliveTime(4.7f, record), 4.7f);
    EXPECT_FALSE(player->GetAliveTime(6.2f, record).has_value());
    EXPECT_FALSE(player->GetAliveTime(4.4f, record).has_value());
}

// The wisp lives 2 s of trail plus 2 s of death time, so 4 s do not fit a loop of 3 s and the loop
// is raised to 5 s. The later wisps have the same life and fit the raised loop, so one error is
// logged.
TEST_F(WispTest, ALoopShorterThanAWispsLifeIsRaisedAndLoggedOncePerSuchWisp)
{
    auto* player = MakePlayer<WispPlayerSceneTime>();
    trails->trails.resize(1);  // 2 s
    player->deathTime = 2.0f;
    player->timeToLoopSpawns = 3.0f;
    player->secondsPerSpawn = {1.0f, 1.0f};
    engine::test::LogCapture log;
    player->BuildSchedule();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoopTime[3] is not long enough for long duration[4]"))
        << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(player->timeToLoopSpawns, 5.0f);
    // Spawns at 1, 2, ... while the later intervals sum below the (raised) loop.
    ASSERT_EQ(player->spawnedWisps.size(), 5u);
    EXPECT_FLOAT_EQ(player->spawnedWisps[0].spawnTime, 1.0f);
    // The fifth spawn comes at 5 s and lives 4 s, so it ends at 9 s, well past the loop's end.
    EXPECT_FLOAT_EQ(player->spawnedWisps[4].deathTime, 9.0f);
}

// A loop or a linger of 1e7 s laid out every spawn of it (out of memory), and past 2^24 s the float sum
// of intervals stopped growing, so the loop never ended; a trail 999,999 s long raised the loop to match.
// The schedule is held to a number of spawns and the raised loop to the longest, each with an error.
TEST_F(WispTest, AHugeLoopOrTrailIsCutShortWithAnError)
{
    struct Case
    {
        float loop;
        float deathTime;
        float trailEnd;
    };
    // The first and last cases ask for a huge loop outright; the second and third have a short
    // loop but a life that forces it up. At 0.01 s per spawn, a loop of 1e7 s would mean a
    // thousand million records.
    for (const Case& each : {Case{1.0e7f, 1.0f, 2.0f}, Case{3.0f, 1.0e7f, 2.0f}, Case{3.0f, 1.0f, 999999.0f},
                             Case{2.0e8f, 0.0f, 1.0f}})
    {
        SCOPED_TRACE(testing::Message() << each.loop << " " << each.deathTime << " " << each.trailEnd);
        auto* player = MakePlayer<WispPlayerSceneTime>();
        trails->trails = {Trail({0.0f, each.trailEnd}, {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f)})};
        player->timeToLoopSpawns = each.loop;
        player->deathTime = each.deathTime;
        player->secondsPerSpawn = {0.01f, 0.01f};
        engine::test::LogCapture log;
        player->BuildSchedule();
        EXPECT_LE(player->spawnedWisps.size(), static_cast<size_t>(WispPlayerSceneTime::kMaxScheduledWisps));
        // An authored loop may be longer than kMaxSeconds and is allowed for here; a loop raised
        // to fit a long life may not pass that limit.
        EXPECT_LE(player->timeToLoopSpawns, std::max(each.loop, WispPlayer::kMaxSeconds));
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "wisps; the rest of it stays empty"))
            << log.Describe();
    }
}

// Calls the components directly with a time, so no player or frame is involved. The life is the 2
// s trail plus 1 s, so 1.5 s is halfway: the curve gives 0.5 and the scale of 2 becomes 1.
TEST_F(WispTest, LifetimeComponentsScaleAndDrawTheTrailBehind)
{
    engine::GameObject* object = engine::GameObject::Create("Wisp");
    auto* scale = object->AddComponent<WispScaleOverLifetime>();
    scale->scale = Vector3(2.0f);
    scale->lifetimeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    auto* lines = object->AddComponent<WispSceneTimeTrails>();
    lines->myLine.Reset(object->AddComponent<engine::LineRenderer>());
    lines->trailTime = 0.5f;
    const TrailData& trail = trails->trails[0];
    // The plain base data leaves trail points where they are, so the line can be compared with the
    // trail itself.
    IWispSpawnData raw;
    scale->UpdateLifetime(1.5f, raw, trail, 1.0f);
    EXPECT_LT(engine::Distance(object->GetTransform()->GetLocalScale(), Vector3(1.0f)),
              1e-5f);  // half of its 3 s life

    lines->UpdateLifetime(1.5f, raw, trail, 1.0f);
    const auto& points = lines->myLine->GetPositions();
    ASSERT_EQ(points.size(), 16u);  // ceil(0.5 / 0.033)
    // The line runs from the oldest point to the newest: from 1.5 - 0.5 = 1.0 s to the present 1.5
    // s.
    EXPECT_LT(engine::Distance(points.front(), trail.Interpolate(1.0f)), 1e-5f);
    EXPECT_LT(engine::Distance(points.back(), trail.Interpolate(1.5f)), 1e-5f);
    // At time 0 there is no path behind the wisp yet, and the line drawn before must be cleared.
    lines->UpdateLifetime(0.0f, raw, trail, 1.0f);
    EXPECT_TRUE(lines->myLine->GetPositions().empty());
}

// A trail point shifts the spawn's polar coordinates after scaling: y adds to the first, 10 + 4 =
// 14, x doubled adds to the second, 20 + 5 * 2 = 30, and z adds to the radius, 1.5 + 0.5 = 2. The
// sphere's size then stretches the resulting position along each axis.
TEST_F(WispTest, ThePlaybackSphereLaysTrailsOverItsSurface)
{
    auto* sphere = engine::GameObject::Create("Sphere")->AddComponent<WispPlaybackSphere>();
    sphere->sphereSize = {1.0f, 2.0f, 3.0f};
    sphere->pointScale = {2.0f, 1.0f, 1.0f};
    WispPlaybackSphere::SpawnData spawn;
    spawn.coord = PolarCoord(10.0f, 20.0f, 1.5f);
    const Vector3 placed = sphere->TransformPoint(spawn, {5.0f, 4.0f, 0.5f});
    EXPECT_LT(
        engine::Distance(placed, PolarCoord(14.0f, 30.0f, 2.0f).GetPosition() * Vector3(1.0f, 2.0f, 3.0f)),
        1e-5f);

    const WispSpawnHandle random = sphere->RandomSpawnData();
    // Refers to data that the handle above keeps alive. The cast to a reference throws if the data
    // is of another type, which fails the test.
    const auto& drawn = dynamic_cast<const WispPlaybackSphere::SpawnData&>(*random);
    EXPECT_TRUE(sphere->minMaxLatitude.Contains(drawn.coord.latitude));
    EXPECT_EQ(IWispSpawnUtils::TransformPoint(*random, Vector3(0.0f)),
              sphere->TransformPoint(*random, Vector3(0.0f)));
}

TEST_F(WispTest, TheRecorderKeepsLocalPositionsAtRealTimesSinceItStarted)
{
    engine::Transform* pen = engine::GameObject::Create("Pen")->GetTransform();
    pen->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Lets time pass first, so that keys counted from the engine's start and not from the
    // recorder's would show.
    Step(1, 0.5);
    // Construction already records a point, at key 0 and the pen's present place; that is why one
    // AddPoint call gives two points.
    TrailRecorder recorder(pen);
    const float start = engine::Time::GetRealtimeSinceStartup();
    pen->SetLocalPosition({2.0f, 0.0f, 0.0f});
    // Takes an absolute real time, from which the recorder subtracts its own start to get the key
    // 0.25.
    recorder.AddPoint(start + 0.25f);
    const TrailData trail = recorder.GetTrail();
    ASSERT_EQ(trail.Count(), 2);
    EXPECT_FLOAT_EQ(trail.keys()[1], 0.25f);
    EXPECT_EQ(trail.points()[0], Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(trail.points()[1], Vector3(2.0f, 0.0f, 0.0f));
}

// Walks the creator through its states: pressing the mouse button starts recording, releasing it
// starts playback, and Space saves the trail and returns to idle.
TEST_F(WispTest, TheCreatorRecordsAMouseStrokePlaysItBackAndSavesItOnSpace)
{
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* creator = engine::GameObject::Create("Creator")->AddComponent<WispCreator>();
    creator->camera.Reset(camera);
    creator->trailBlueprint.Reset(blueprint);
    auto* saved = engine::Resources::CreateInstance<WispSavedData>();
    creator->saveDataTo.Reset(saved);
    Start();
    // Mouse positions are given as shares of the camera's pixel size, so the test does not depend
    // on a resolution.
    const float width = static_cast<float>(camera->GetPixelWidth());
    const float height = static_cast<float>(camera->GetPixelHeight());
    engine::Input::SetMousePosition({width * 0.5f, height * 0.5f});
    engine::Input::SetMouseButton(0, true);
    Step(1, kDt);
    EXPECT_EQ(creator->state, WispCreator::Recording);
    for (int i = 0; i < 10; ++i)
    {
        // Each frame moves the pointer right by 2% of the width, which should carry the wisp
        // towards positive x.
        engine::Input::SetMousePosition({width * (0.5f + 0.02f * static_cast<float>(i)), height * 0.5f});
        Step(1, kDt);
    }
    // The centre of the view lies 10 m ahead of the camera.
    ASSERT_TRUE(creator->wisp);
    EXPECT_GT(creator->wisp->GetTransform()->GetPosition().x, 0.0f);
    engine::Input::SetMouseButton(0, false);
    Step(1, kDt);
    EXPECT_EQ(creator->state, WispCreator::Playing);
    EXPECT_GE(creator->data.Count(), 10);
    EXPECT_NEAR(creator->data.points()[1].z, 10.0f, 1e-3f);
    Step(3, kDt);
    engine::Input::PressKey(engine::KeyCode::Space);
    Step(1, kDt);
    EXPECT_EQ(creator->state, WispCreator::Idle);
    ASSERT_EQ(saved->trails.size(), 1u);
    EXPECT_EQ(saved->trails[0].Count(), creator->data.Count());
}

}  // namespace
}  // namespace holms
