/*
 * Checks components that copy a camera's pose or lens settings, or turn an object with respect to
 * the camera. The fixture supplies a tagged main camera in an uneven pose, so that mixed-up axes
 * show in the results. Tests place a component, run frames with Step and compare its transform or
 * camera with the source. CopySceneCamera is the exception and is driven by direct calls to
 * TrackCamera.
 */
#include <gtest/gtest.h>

#include "camera/followers/CameraFacing.h"
#include "camera/followers/CopySceneCamera.h"
#include "camera/followers/LookAtCamera.h"
#include "camera/followers/MimicCameraRotation.h"
#include "camera/followers/MimicCameraRotationOnlyYLocalSpace.h"
#include "camera/followers/MimicCameraSettings.h"
#include "camera/followers/MimicCameraTransform.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Camera;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::test::ExpectNear;

class CameraMimicsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        camera = MakeCamera("Main", true);
        camera->GetTransform()->SetPosition(Vector3(3, 4, -10));
        camera->GetTransform()->SetEulerAngles(Vector3(10, 40, 5));
    }

    // The tag alone decides whether a camera can be the main one, so untagged cameras serve as
    // plain sources or copies.
    static Camera* MakeCamera(const char* name, bool main)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (main)
            object->SetTag(Camera::kMainCameraTag);
        return object->AddComponent<Camera>();
    }

    template <class T>
    static T* Make(const char* name, const Vector3& position = Vector3(0.0f))
    {
        T* component = engine::GameObject::Create(name)->AddComponent<T>();
        component->GetTransform()->SetPosition(position);
        return component;
    }

    Camera* camera = nullptr;
};

TEST_F(CameraMimicsTest, MainCameraIsTheFirstEnabledTaggedOne)
{
    Camera* untagged = MakeCamera("Other", false);
    EXPECT_EQ(Camera::GetMain(), camera);
    camera->SetEnabled(false);
    // There is no fallback to the enabled but untagged camera; it is found only once it carries
    // the tag.
    EXPECT_EQ(Camera::GetMain(), nullptr);
    untagged->GetGameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::GetMain(), untagged);
}

TEST_F(CameraMimicsTest, RotationAndPositionMimicsTakeTheMaskedAxes)
{
    auto* rotation = Make<MimicCameraRotation>("Rotation");
    rotation->rotationMask = AxisMask::Y;
    auto* position = Make<MimicCameraTransform>("Position", Vector3(7, 8, 9));
    position->posMask = AxisMask(true, false, true);
    position->isLateUpdate = false;
    Step();
    EXPECT_NEAR(rotation->GetTransform()->GetEulerAngles().y, camera->GetTransform()->GetEulerAngles().y,
                1e-3f);
    EXPECT_NEAR(rotation->GetTransform()->GetEulerAngles().x, 0.0f, 1e-3f);
    // X and Z come from the camera at (3, 4, -10), while the masked-out Y keeps the object's own
    // 8.
    ExpectNear(position->GetTransform()->GetPosition(), Vector3(3, 8, -10));

    // Without a main camera they stay where they are.
    camera->SetEnabled(false);
    // Moved away from the camera's coordinates first, so that any further copying would show.
    position->GetTransform()->SetPosition(Vector3(1.0f));
    Step();
    ExpectNear(position->GetTransform()->GetPosition(), Vector3(1.0f));
}

TEST_F(CameraMimicsTest, YawOnlyMimicTurnsAboutItsParentsUp)
{
    Transform* parent = engine::GameObject::Create("Tilted")->GetTransform();
    // The tilt separates the parent's up from the world's up; a mimic that turned about world up
    // would fail the checks below.
    parent->SetEulerAngles(Vector3(0, 0, 30));
    auto* mimic = Make<MimicCameraRotationOnlyYLocalSpace>("Sign");
    mimic->GetTransform()->SetParent(parent, false);
    Step();
    EXPECT_EQ(mimic->_camera.Get(), camera);
    const Transform* own = mimic->GetTransform();
    // Its up stays the parent's, and its forward points at the camera within the plane across that up.
    EXPECT_GT(engine::Dot(own->GetUp(), parent->GetUp()), 0.9999f);
    const Vector3 up = parent->GetUp();
    Vector3 toCamera = camera->GetTransform()->GetPosition() - own->GetPosition();
    // Removing the part along up projects the direction onto the plane the mimic can turn in.
    // Normalizing makes the dot product a cosine, and 0.9999 allows an error of about 0.8 degrees.
    toCamera = engine::Normalized(toCamera - up * engine::Dot(up, toCamera));
    EXPECT_GT(engine::Dot(own->GetForward(), toCamera), 0.9999f);
}

TEST_F(CameraMimicsTest, SettingsMimicCopiesProjectionAndClipUnlessIgnored)
{
    Camera* source = MakeCamera("Source", false);
    source->fieldOfView = 35.0f;
    source->orthographicSize = 9.0f;
    source->nearClipPlane = 2.0f;
    source->farClipPlane = 50.0f;
    Camera* copy = MakeCamera("Copy", false);
    auto* mimic = copy->GetGameObject()->AddComponent<MimicCameraSettings>();
    mimic->target.Reset(source);
    Step();
    EXPECT_FLOAT_EQ(copy->fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(copy->orthographicSize, 5.0f);  // Only the size of the projection in use.
    EXPECT_FLOAT_EQ(copy->nearClipPlane, 2.0f);
    EXPECT_FLOAT_EQ(copy->farClipPlane, 50.0f);

    // Now the size in use is the orthographic one: 9 is copied, while the source's new field of
    // view of 70 is not and the copy stays at 35. With the clip ignored, the far plane also keeps
    // its earlier 50 instead of 80.
    source->orthographic = true;
    source->fieldOfView = 70.0f;
    source->farClipPlane = 80.0f;
    mimic->ignoreClip = true;
    Step();
    EXPECT_TRUE(copy->orthographic);
    EXPECT_FLOAT_EQ(copy->orthographicSize, 9.0f);
    EXPECT_FLOAT_EQ(copy->fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(copy->farClipPlane, 50.0f);
}

TEST_F(CameraMimicsTest, CameraFacingTakesTheCamerasOrientation)
{
    struct Case
    {
        bool reverseFace;
        CameraFacing::Axis axis;
        Vector3 forward;  // In the camera's own space.
        Vector3 up;
    };
    // The axis picks which camera direction becomes the object's up. Its forward is the reverse of
    // the camera's view direction, or that same direction when reverseFace is set.
    const Case cases[] = {
        {false, CameraFacing::Axis::up, Vector3(0, 0, -1), Vector3(0, 1, 0)},
        {true, CameraFacing::Axis::up, Vector3(0, 0, 1), Vector3(0, 1, 0)},
        {false, CameraFacing::Axis::right, Vector3(0, 0, -1), Vector3(1, 0, 0)},
        {false, CameraFacing::Axis::down, Vector3(0, 0, -1), Vector3(0, -1, 0)},
    };
    // The position does not enter the expected values: only the camera's orientation counts, not
    // the direction towards it.
    auto* facing = Make<CameraFacing>("Facing", Vector3(-5, 1, 2));
    const Quaternion rotation = camera->GetTransform()->GetRotation();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.axis));
        facing->reverseFace = c.reverseFace;
        facing->axis = c.axis;
        Step();
        // Multiplying by the camera's rotation takes the expected direction from camera space to
        // world space.
        ExpectNear(facing->GetTransform()->GetForward(), rotation * c.forward);
        ExpectNear(facing->GetTransform()->GetUp(), rotation * c.up);
    }
}

TEST_F(CameraMimicsTest, LookAtCameraShowsItsFrontOnlyWhenFlipped)
{
    auto* billboard = Make<LookAtCamera>("Billboard", Vector3(3, 4, 0));
    Step();
    EXPECT_EQ(billboard->_trackingTransform.Get(), camera->GetTransform());
    // The camera is straight behind along -Z: the back faces it.
    ExpectNear(billboard->GetTransform()->GetForward(), Vector3(0, 0, 1));
    billboard->flip = true;
    Step();
    ExpectNear(billboard->GetTransform()->GetForward(), Vector3(0, 0, -1));

    Transform* over = engine::GameObject::Create("Override")->GetTransform();
    // Ten units along +X from the billboard. The flip is still on, so the front turns towards the
    // override and the main camera is ignored.
    over->SetPosition(Vector3(13, 4, 0));
    billboard->cameraOverride.Reset(over);
    Step();
    ExpectNear(billboard->GetTransform()->GetForward(), Vector3(1, 0, 0));
}

TEST_F(CameraMimicsTest, LookAtCameraBlendsInFromItsStartRotationEachTimeItIsEnabled)
{
    auto* billboard = Make<LookAtCamera>("Billboard", Vector3(3, 4, 0));
    // Flipped, the billboard must turn from +Z to -Z, a half turn that leaves plenty of room to
    // see a partial blend.
    billboard->flip = true;
    billboard->blendTime = 0.5f;
    Step();  // Starts (storing identity: forward +Z) and takes its first blend step.
    const float firstAngle =
        engine::Angle(billboard->GetTransform()->GetRotation(), engine::QuaternionIdentity());
    EXPECT_GT(firstAngle, 1.0f);
    EXPECT_LT(firstAngle, 30.0f);
    // Enough frames to outlast the half-second blend.
    Step(40);
    ExpectNear(billboard->GetTransform()->GetForward(), Vector3(0, 0, -1));

    billboard->SetEnabled(false);
    billboard->SetEnabled(true);
    Step();
    // The same first angle as before shows that the blend restarts from the stored start rotation,
    // not from the finished half turn.
    EXPECT_NEAR(engine::Angle(billboard->GetTransform()->GetRotation(), engine::QuaternionIdentity()),
                firstAngle, 0.5f);

    // Without blending it faces the camera at once.
    auto* instant = Make<LookAtCamera>("Instant", Vector3(3, 4, 0));
    instant->flip = true;
    Step();
    ExpectNear(instant->GetTransform()->GetForward(), Vector3(0, 0, -1));
}

TEST_F(CameraMimicsTest, CopySceneCameraKeepsItsParent)
{
    // A scale other than 1, so that copying it can be told from leaving the default.
    camera->GetTransform()->SetLocalScale(Vector3(2.0f));
    Transform* parent = engine::GameObject::Create("Rig")->GetTransform();
    parent->SetPosition(Vector3(100, 0, 0));
    auto* copy = Make<CopySceneCamera>("Copy");
    copy->GetTransform()->SetParent(parent, false);
    copy->TrackCamera(camera);
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent);
    // The world position is matched despite the parent at x = 100, so the local x becomes 3 - 100
    // = -97.
    ExpectNear(copy->GetTransform()->GetPosition(), camera->GetTransform()->GetPosition());
    EXPECT_LT(engine::Angle(copy->GetTransform()->GetRotation(), camera->GetTransform()->GetRotation()),
              0.01f);
    ExpectNear(copy->GetTransform()->GetLocalScale(), Vector3(2.0f));

    copy->SetEnabled(false);
    camera->GetTransform()->SetPosition(Vector3(0.0f));
    // While disabled the component ignores both calls: the camera's move to the origin is not
    // followed and the null camera changes nothing.
    copy->TrackCamera(camera);
    copy->TrackCamera(nullptr);
    ExpectNear(copy->GetTransform()->GetPosition(), Vector3(3, 4, -10));
}

}  // namespace
}  // namespace holms
