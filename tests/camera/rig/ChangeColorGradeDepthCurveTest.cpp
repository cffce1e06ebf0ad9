/*
 * Checks a component that cuts a notch into the depth mask curve of the main camera's color
 * grading, so that the curve falls to 0 at the tracking target's depth. One test passes positions
 * straight to NotchCurve and compares the resulting keys. The other runs the component in a small
 * scene, first without a camera controller and then with one, and moves the target to see the
 * stored depth and the curve follow it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera/director/CameraController.h"
#include "camera/rig/ChangeColorGradeDepthCurve.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;
using holms::ChangeColorGradeDepthCurve;

namespace
{
std::vector<std::pair<float, float>> Keys(const engine::AnimationCurve& curve)
{
    std::vector<std::pair<float, float>> keys;
    for (const engine::Keyframe& key : curve.GetKeys())
        keys.emplace_back(key.time, key.value);
    return keys;
}

TEST(ChangeColorGradeDepthCurveNotch, KeysAreClampedAndTakenTimesLeftOut)
{
    struct Case
    {
        float p;
        std::vector<std::pair<float, float>> keys;
    };
    // The sides of the notch lie 0.1 either side of p and are clamped to 0..1, while p itself is
    // not. For p = 0.05 the left side, -0.05, becomes 0, a time the first end key already holds,
    // so four keys remain. For p = -0.2 both sides clamp to 0 and three remain.
    const Case cases[] = {
        {0.5f, {{0.0f, 1.0f}, {0.4f, 1.0f}, {0.5f, 0.0f}, {0.6f, 1.0f}, {1.0f, 1.0f}}},
        {0.05f, {{0.0f, 1.0f}, {0.05f, 0.0f}, {0.15f, 1.0f}, {1.0f, 1.0f}}},
        {0.95f, {{0.0f, 1.0f}, {0.85f, 1.0f}, {0.95f, 0.0f}, {1.0f, 1.0f}}},
        {-0.2f, {{-0.2f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.p);
        const std::vector<std::pair<float, float>> keys = Keys(ChangeColorGradeDepthCurve::NotchCurve(c.p));
        ASSERT_EQ(keys.size(), c.keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
        {
            EXPECT_NEAR(keys[i].first, c.keys[i].first, 1e-6f) << i;
            EXPECT_EQ(keys[i].second, c.keys[i].second) << i;
        }
    }
}

class ChangeColorGradeDepthCurveTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        // The clip range is 100 long, so a target z units in front of the camera has the depth (z
        // - 1) / 100: 51 gives 0.5, and 0.5 gives -0.005.
        camera->nearClipPlane = 1.0f;
        camera->farClipPlane = 101.0f;
        target = GameObject::Create("Hero")->GetTransform();
    }

    engine::Camera* camera = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(ChangeColorGradeDepthCurveTest, TheNotchFollowsTheTrackingTargetsDepth)
{
    auto* component = GameObject::Create("Grading")->AddComponent<ChangeColorGradeDepthCurve>();
    Step();
    engine::ColorGradingEffect* grading = camera->GetGameObject()->GetComponent<engine::ColorGradingEffect>();
    ASSERT_NE(grading, nullptr) << "added to the main camera";
    EXPECT_EQ(component->GetColorGrading(), grading);
    EXPECT_FALSE(grading->depthMask) << "no camera controller yet: nothing is written";
    EXPECT_FLOAT_EQ(component->camTargetDistance, 0.2f);

    auto* gameCamera = GameObject::Create("GameCamera")->AddComponent<holms::GameCamera>();
    gameCamera->cameraTrackingTargetTransform = target;
    auto* controller = GameObject::Create("CameraDirector")->AddComponent<holms::CameraController>();
    controller->gameCamera = gameCamera;
    const Vector3 cameraAt = camera->GetTransform()->GetPosition();
    target->SetPosition(cameraAt + Vector3(0.0f, 0.0f, 51.0f));
    Step();
    EXPECT_NEAR(component->camTargetDistance, 0.5f, 1e-5f);
    EXPECT_TRUE(grading->depthMask);
    // A depth of 0.5 leaves room for both sides of the notch, so no key is dropped.
    EXPECT_EQ(grading->depthMaskCurve.GetLength(), 5);
    EXPECT_NEAR(grading->depthMaskCurve.Evaluate(0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(grading->depthMaskCurve.Evaluate(0.4f), 1.0f, 1e-5f);

    // Nearer than the near clip plane: the depth goes below 0.
    target->SetPosition(cameraAt + Vector3(0.0f, 0.0f, 0.5f));
    Step();
    EXPECT_LT(component->camTargetDistance, 0.0f);
}

}  // namespace
