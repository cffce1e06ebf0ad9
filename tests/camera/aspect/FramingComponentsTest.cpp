/*
 * Checks three small components that adapt a view to the screen's shape: a forced camera aspect, a
 * field of view blended by aspect, and a sideways offset used in portrait. Each test sets the
 * screen size, fills in the component's fields and only then steps a frame, in which the component
 * writes its result to the camera or transform.
 */
#include <gtest/gtest.h>

#include "camera/aspect/AdjustCameraFovForAspectRatio.h"
#include "camera/aspect/OverrideCameraAspectRatio.h"
#include "camera/aspect/PortraitXOffsetAnimation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using holms::OverrideCameraAspectRatio;

namespace
{
class FramingComponentsTest : public EngineTest
{
};
}  // namespace

TEST_F(FramingComponentsTest, AspectOverrideFollowsScreenTextureOrCustomSize)
{
    engine::Texture texture("Target", 400, 100);
    struct Case
    {
        const char* name;
        OverrideCameraAspectRatio::OverrideAspectRatio type;
        bool withTexture;
        engine::Vector2 custom;
        float expected;
    };
    using Type = OverrideCameraAspectRatio::OverrideAspectRatio;
    // The screen is 1000 by 500, a ratio of 2, and the texture 400 by 100, a ratio of 4. The first
    // case has a texture as well, which shows that the type decides and not the presence of a
    // texture. A custom height of 0 cannot be divided by, so the screen's ratio stays.
    const Case cases[] = {
        {"screen", Type::ScreenAspect, true, {1, 1}, 2.0f},
        {"texture", Type::TextureAspect, true, {1, 1}, 4.0f},
        {"texture aspect without a texture uses the screen", Type::TextureAspect, false, {1, 1}, 2.0f},
        {"custom", Type::Custom, false, {4, 3}, 4.0f / 3.0f},
        {"custom with no height keeps the screen's", Type::Custom, false, {4, 0}, 2.0f},
    };
    engine::Screen::SetResolution(1000, 500);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::Create("Cam");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->targetTexture = c.withTexture ? &texture : nullptr;
        auto* overrider = object->AddComponent<OverrideCameraAspectRatio>();
        overrider->type = c.type;
        overrider->customAspect = c.custom;
        overrider->overrideFOV = true;
        overrider->fov = 25.0f;
        Step();
        EXPECT_FLOAT_EQ(camera->GetAspect(), c.expected);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 25.0f);
        engine::Object::Destroy(object);
        // Lets the destruction take effect, so no camera is carried over into the next case.
        Step();
    }
}

TEST_F(FramingComponentsTest, FieldOfViewBlendsBetweenWidestAndTallest)
{
    struct Case
    {
        int width;
        int height;
        float expected;
    };
    // The blend runs from 16:9 (1.7778) at 40 degrees to 9:16 (0.5625) at 60. A square screen is
    // 0.7778 of the 1.2153 between them, or 0.64, which gives 52.8. Ratios beyond either end, such
    // as 3 or 0.25, are held at the end value.
    const Case cases[] = {{1920, 1080, 40.0f},
                          {1080, 1920, 60.0f},
                          {1000, 1000, 40.0f + 20.0f * (0.7777778f / 1.2152778f)},
                          {3000, 1000, 40.0f},
                          {500, 2000, 60.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width * 10000 + c.height);
        engine::Screen::SetResolution(c.width, c.height);
        auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
        auto* adjust = camera->GetGameObject()->AddComponent<holms::AdjustCameraFovForAspectRatio>();
        adjust->cam = camera;
        Step();
        EXPECT_NEAR(camera->fieldOfView, c.expected, 1e-3f);
    }
}

TEST_F(FramingComponentsTest, PortraitOffsetMovesOnlyLocalXAndOnlyInPortrait)
{
    auto* animation = engine::GameObject::Create("Anim")->AddComponent<holms::PortraitXOffsetAnimation>();
    engine::Transform* moved = engine::GameObject::Create("Moved")->GetTransform();
    moved->SetLocalPosition({5.0f, 2.0f, 3.0f});
    // The null entry checks that an unset transform is skipped.
    animation->transforms = {moved, nullptr};
    // The curve rises from 0 to 4 over one second, so time 0.5 gives x = 2. That value replaces
    // the old x of 5 and is not added to it.
    animation->xPositionForTime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f);
    animation->currentTime = 0.5f;

    engine::Screen::SetResolution(1080, 1920);
    Step();
    EXPECT_EQ(moved->GetLocalPosition(), engine::Vector3(2.0f, 2.0f, 3.0f));
    engine::Screen::SetResolution(1920, 1080);
    Step();
    // In landscape x is set to 0; the 5 from before the animation is not brought back.
    EXPECT_EQ(moved->GetLocalPosition(), engine::Vector3(0.0f, 2.0f, 3.0f));
}
