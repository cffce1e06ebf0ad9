// The camera shots' gym: a walker crosses stretches of path that bring in a close-up shot, a sign's shot
// while its zone is usable and a wider view, on top of a timeline of shots over stage time, until a
// time block holds it and the camera leans in while the stick pushes against the block. Played by the
// game on its shipped script (the stick held forwards for fifteen seconds), and stepped frame by frame.

#include <cmath>

#include <gtest/gtest.h>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/CameraController.h"
#include "camera/director/TimeCanvas.h"
#include "camera/shots/CameraShotData.h"
#include "camera/shots/SplineCameraController.h"
#include "camera/shots/TimelineCameraShotProvider.h"
#include "engine/math/VectorMath.h"
#include "splines/SplineObject.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_CameraShots";

float CameraDistance(const test::GymRun& run, size_t frame)
{
    const nlohmann::json& walker = run.frames.at(frame).line["objects"][0]["position"];
    const engine::Vector3 odile(walker[0].get<float>(), walker[1].get<float>(), walker[2].get<float>());
    return engine::Distance(run.DrawnIn(frame, "CameraMarker").at(0).position, odile);
}

TEST(GymCameraShots, TheShippedScriptMovesTheCameraInAndOutAlongThePath)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 901u);
    // From the follow shot's 12 m out to the timeline's wide shot, in to the close-up over its stretch
    // (around 8 m of path), out again, and held at the time block.
    EXPECT_NEAR(CameraDistance(run, 0), 12.0f, 0.1f);
    EXPECT_GT(CameraDistance(run, 60), 17.0f);
    EXPECT_LT(CameraDistance(run, 180), 8.0f);
    EXPECT_GT(CameraDistance(run, 270), 15.0f);
    EXPECT_EQ(run.FirstEvent("time block Blocker_End set"), 0);
    EXPECT_LT(run.frames[900].line["objects"][0]["offset"].get<float>(), 26.0f) << "held before the block";
    EXPECT_NEAR(CameraDistance(run, 899), CameraDistance(run, 700), 0.01f) << "at rest, leaning in";
}

class GymCameraShotsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    template <class T>
    static T* On(const char* name)
    {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static float OdileOffset() { return Find("Odile")->GetComponent<SplineObject>()->splineOffset(); }
};

TEST_F(GymCameraShotsInPlay, TheLayerAndShotWeightsAreWrittenEveryFrame)
{
    CameraController* director = CameraController::instance();
    ASSERT_NE(director, nullptr);
    PlayTo(2);
    const auto& weights = director->priorities.RawData();
    EXPECT_EQ(weights[static_cast<size_t>(CameraPriorityLayer::Focus)], 1.0f) << "set by the layer weight";
    EXPECT_EQ(weights[static_cast<size_t>(CameraPriorityLayer::Holm)], 1.0f) << "set by the animated weights";
    EXPECT_EQ(On<CameraShotData>("Overhead")->weight, 0.25f) << "the named shot's animated weight";
    // Others may change a layer between frames; the animated weights write only what changes.
    CameraController::SetPriorityOfLayer(CameraPriorityLayer::Holm, 0.5f);
    PlayTo(3);
    EXPECT_EQ(weights[static_cast<size_t>(CameraPriorityLayer::Holm)], 0.5f);
    CameraController::SetPriorityOfLayer(CameraPriorityLayer::Focus, 0.0f);
    PlayTo(4);
    EXPECT_EQ(weights[static_cast<size_t>(CameraPriorityLayer::Focus)], 1.0f) << "written every frame";
}

TEST_F(GymCameraShotsInPlay, EachStretchOfPathWeighsItsShotOrDeltaByTheWalkersPlace)
{
    auto* closeUp = On<SplineCameraController>("CloseUp");
    auto* wide = On<ApplyCameraDeltaSettings>("WideDelta");
    auto* sign = On<CameraShotData>("LookAtSign");
    float closest = 0.0f;
    float widest = 0.0f;
    float signMost = 0.0f;
    for (int frame = 1; frame <= 480; ++frame)
    {
        PlayTo(frame);
        SCOPED_TRACE(frame);
        const float x = OdileOffset();
        CameraShot::SnapShot shot;
        float weight = 0.0f;
        const bool active = closeUp->GetActiveShotWeight(shot, weight);
        if (std::fabs(std::fabs(x - 8.0f) - 4.0f) > 0.01f)
        {
            EXPECT_EQ(active, std::fabs(x - 8.0f) < 4.0f);
        }
        if (active)
        {
            EXPECT_NEAR(weight, 1.0f - std::fabs(x - 8.0f) / 4.0f, 0.02f);
        }
        closest = std::max(closest, weight);
        if (std::fabs(std::fabs(x - 20.0f) - 3.0f) > 0.01f)
        {
            EXPECT_EQ(wide->GetEnabled(), std::fabs(x - 20.0f) < 3.0f);
        }
        if (wide->GetEnabled())
        {
            EXPECT_NEAR(wide->weight, 1.0f - std::fabs(x - 20.0f) / 3.0f, 0.02f);
        }
        widest = std::max(widest, wide->weight);
        signMost = std::max(signMost, sign->weight);
        if (x < 12.5f || x > 19.0f)
        {
            EXPECT_LT(sign->weight, 0.05f) << "the sign's zone is not usable here (and its ease out is over)";
        }
    }
    EXPECT_GT(closest, 0.98f);
    EXPECT_GT(widest, 0.98f);
    EXPECT_GT(signMost, 0.95f) << "eased up while the zone is usable";
}

TEST_F(GymCameraShotsInPlay, TheTimelineOffersItsShotForTheStageTime)
{
    auto* provider = On<TimelineCameraShotProvider>("Timeline");
    CameraShot::SnapShot shot;
    float weight = 0.0f;
    PlayTo(10);
    ASSERT_TRUE(provider->GetActiveShotWeight(shot, weight));
    EXPECT_EQ(weight, 1.0f);
    const float early = shot.cameraSettings().cameraFieldOfView;
    EXPECT_NEAR(early, 50.0f, 0.5f) << "the wide shot's key at 0 s";
    PlayTo(600);
    ASSERT_GE(StageTime(), 12.0f);
    ASSERT_TRUE(provider->GetActiveShotWeight(shot, weight));
    EXPECT_NEAR(shot.cameraSettings().cameraFieldOfView, 45.0f, 0.01f) << "the low shot's key at 12 s";
}

TEST_F(GymCameraShotsInPlay, PushingAgainstTheTimeBlockLeansTheCameraIn)
{
    auto* canvas = On<TimeCanvas>("CameraDirector");
    auto* push = On<ApplyCameraDeltaSettings>("PushDelta");
    PlayTo(400);
    EXPECT_LT(canvas->currentForce, 0.01f) << "free to move";
    PlayTo(880);
    EXPECT_GT(canvas->currentForce, 0.1f) << "held by the block while the stick pushes";
    EXPECT_NEAR(push->weight, canvas->currentForce, 1e-3f) << "the lean's delta follows the push";
}

}  // namespace
}  // namespace holms
