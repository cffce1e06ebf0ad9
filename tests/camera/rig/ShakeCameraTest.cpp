/*
 * Checks that a camera shake starts, moves the camera, dies away and reports its start and end.
 * Shakes are begun in three ways: on a game camera rig, on a plain engine camera, and through a
 * flag on an animation component that finds the rig by way of the director. The fixture records
 * the settings carried by each start and end event, and the tests step time forward and compare
 * those lists with the camera's movement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera/director/CameraController.h"
#include "camera/rig/GameCamera.h"
#include "camera/rig/ShakeCameraFromAnimation.h"
#include "camera/rig/ShakeCameraSettings.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

using engine::Vector3;
using holms::GameCamera;
using holms::ShakeCameraSettings;

namespace
{
class ShakeCameraTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        listener = engine::GameObject::Create("Listener");
        // The events are static and shared by all shakes, so the lists count shakes from whatever
        // source. Settings are stored by value and can be examined after the shake is over.
        ShakeCameraSettings::OnShakeStarted.Add(listener,
                                                [this](ShakeCameraSettings s) { started.push_back(s); });
        ShakeCameraSettings::OnShakeEnded.Add(listener,
                                              [this](ShakeCameraSettings s) { ended.push_back(s); });
    }

    engine::GameObject* listener = nullptr;
    std::vector<ShakeCameraSettings> started;
    std::vector<ShakeCameraSettings> ended;
};
}  // namespace

TEST_F(ShakeCameraTest, RigShakeMovesTheOffsetAndSettlesWithBothEvents)
{
    GameCamera* rig = GameCamera::Create("Shaken");
    ShakeCameraSettings settings;
    settings.duration = 0.4f;
    settings.supressRumble = true;
    // The start event is raised inside this call, before any frame runs, and carries the caller's
    // settings.
    ASSERT_TRUE(settings.Shake(rig));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].supressRumble);
    EXPECT_TRUE(ended.empty());

    float largest = 0.0f;
    // 30 frames of 0.02 s make 0.6 s, which covers the 0.4 s shake and leaves time at rest. The
    // peak is tracked because an oscillating offset may be close to zero in any single frame.
    for (int i = 0; i < 30; ++i)
    {
        Step(0.02);
        largest = std::max(largest, engine::Magnitude(rig->GetShakeAmount()));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(std::abs(rig->GetShakeAmount().x), 1e-4f);
    EXPECT_TRUE(engine::ApproximatelyEqual(rig->GetShakeAmount(), Vector3(0.0f)));
    // Frames went on running after the shake ended, so a count of one also shows that the end is
    // not reported again.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FLOAT_EQ(ended[0].duration, 0.4f);
}

TEST_F(ShakeCameraTest, PlainCameraShakeReturnsToItsPlace)
{
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    ASSERT_TRUE(ShakeCameraSettings::Default().Shake(camera));
    // A single frame of 0.1 s lands in the middle of the shake, when the camera must be away from
    // its place. The 30 frames of 0.05 s that follow add 1.5 s, enough for the default shake to
    // finish.
    Step(0.1);
    EXPECT_FALSE(engine::ApproximatelyEqual(camera->GetTransform()->GetLocalPosition(), {1.0f, 2.0f, 3.0f}));
    Step(30, 0.05);
    EXPECT_TRUE(engine::ApproximatelyEqual(camera->GetTransform()->GetLocalPosition(), {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(ended.size(), 1u);

    // The casts choose the overload, as a bare nullptr could mean either camera type. A null
    // target returns false and raises no start event.
    EXPECT_FALSE(ShakeCameraSettings::Default().Shake(static_cast<engine::Camera*>(nullptr)));
    EXPECT_FALSE(ShakeCameraSettings::Default().Shake(static_cast<GameCamera*>(nullptr)));
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(ShakeCameraTest, AnimationFlagShakesTheDirectorsRigOnce)
{
    GameCamera* rig = GameCamera::Create("Main");
    auto* director = engine::GameObject::Create("Director")->AddComponent<holms::CameraController>();
    director->gameCamera = rig;
    auto* fromAnimation = engine::GameObject::Create("Clip")->AddComponent<holms::ShakeCameraFromAnimation>();
    fromAnimation->rumbleOff = true;
    // With the flag still down, this frame only lets the component pick up the rig from the
    // director.
    Step();
    EXPECT_EQ(fromAnimation->gameCamera.Get(), rig);
    EXPECT_TRUE(started.empty());

    // The flag is a request that one frame consumes: the step starts the shake and clears it, so
    // the following step starts no second one. rumbleOff arrives in the event as supressRumble.
    fromAnimation->doShake = true;
    Step();
    EXPECT_FALSE(fromAnimation->doShake);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].supressRumble);
    Step();
    EXPECT_EQ(started.size(), 1u);
}
