/*
 * Exercises the two ways scenery near the camera is hidden: a culler that switches renderers
 * during the frame step, and a per-object check that is asked directly. The fixture builds a level
 * scene, a camera, a cube mesh and a switched-off rig whose game camera supplies the near distance
 * of 15. Tests place objects, point the culler or the object at that camera and rig, then move or
 * turn the camera and read the result. The camera looks along +z at rest, so distances are easiest
 * to follow on the z axis.
 */
#include "camera/rig/NearCameraCulling.h"

#include <memory>

#include <gtest/gtest.h>

#include "camera/director/CameraController.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameStateManager.h"
#include "flow/menus/PauseMenu.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class NearCameraCullingTest : public EngineTest
{
protected:
    // GoogleTest calls only this override, so the base set-up has to be called by hand, before the
    // first scene or object is made.
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
        cube.vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        // The bounds come from two opposite corners, which is enough for a unit box: a rock at z =
        // 50 spans 49.5 to 50.5. Culling works on bounds, so the mesh needs no triangles.
        cube.RecalculateBounds();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera", scene);
        camera = cameraObject->AddComponent<engine::Camera>();
        // The rig is never activated: only its settings are read.
        engine::GameObject* rig = engine::GameObject::Create("Rig", scene);
        // Switched off before the components are added, so neither of them is ever on an active
        // object.
        rig->SetActive(false);
        controller = rig->AddComponent<CameraController>();
        game = rig->AddComponent<GameCamera>();
        controller->gameCamera.Reset(game);
        // The near zone's depth. With the camera at z = 40 a rock at z = 50 is 10 units away and
        // inside it; from z = 0 the same rock is 50 away and outside.
        game->dontRenderBehindDistance = 15.0f;
    }

    // Returns the renderer, because its enabled flag is what the tests read. The rocks share the
    // fixture's mesh by pointer rather than holding one each.
    engine::MeshRenderer* MakeRock(engine::Transform* parent, const engine::Vector3& position)
    {
        engine::GameObject* rock = engine::GameObject::Create("Rock", parent);
        rock->GetTransform()->SetPosition(position);
        rock->AddComponent<engine::MeshFilter>()->SetSharedMesh(&cube);
        return rock->AddComponent<engine::MeshRenderer>();
    }

    // Fills in the references and the group before the test's first Step, so the culler has them
    // from its first frame. asGroup chooses between switching the renderers one by one and
    // switching the whole group together.
    CullObjectsNearCamera* MakeCuller(engine::GameObject* root, bool asGroup)
    {
        auto* cull = engine::GameObject::Create("Cull", scene)->AddComponent<CullObjectsNearCamera>();
        cull->mainCamera.Reset(camera);
        cull->cameraController.Reset(controller);
        CullObjectsNearCamera::CullObjectGroup group;
        group.root.Reset(root);
        group.turnOffAsGroup = asGroup;
        cull->cullGroups.push_back(group);
        return cull;
    }

    // Half a turn about the y axis swings the view from +z to -z, which takes a rock ahead off
    // screen without changing its distance. The other quaternion is the identity, with w given
    // first.
    void LookBack(bool back)
    {
        camera->GetTransform()->SetRotation(back ? engine::QuaternionAngleAxis(180.0f, {0.0f, 1.0f, 0.0f})
                                                 : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    engine::Scene scene;
    engine::Mesh cube{"Cube"};
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    GameCamera* game = nullptr;
};

// Follows one rock through the per-renderer mode: its state may change only in a frame that
// follows one spent off screen, and the distance in that frame decides it.
TEST_F(NearCameraCullingTest, ARockIsOnlySwitchedWhileItIsOffScreen)
{
    engine::GameObject* root = engine::GameObject::Create("Rocks", scene);
    auto* rock = MakeRock(root->GetTransform(), {0.0f, 0.0f, 50.0f});
    engine::GameObject* flat = engine::GameObject::Create("Decal", root->GetTransform());
    auto* decal = flat->AddComponent<engine::MeshRenderer>();  // no mesh: empty box, never touched
    decal->SetEnabled(false);
    auto* cull = MakeCuller(root, false);
    Step();
    EXPECT_TRUE(rock->GetEnabled());
    // Two renderers lie under the root but only the rock is counted, as the decal has no mesh and
    // so no box to test.
    EXPECT_EQ(cull->cullGroups[0].renderers().size(), 1u);

    // The camera closes in: the rock is in the near zone but on screen, so it stays.
    camera->GetTransform()->SetPosition({0.0f, 0.0f, 40.0f});
    Step();
    EXPECT_TRUE(rock->GetEnabled());
    // Off screen it is decided afresh (from the frame after it left), and back in view it stays hidden
    // while it remains on screen.
    LookBack(true);
    Step();
    EXPECT_TRUE(rock->GetEnabled()) << "it was on screen last frame";
    // Visibility is judged by the previous frame. The first step after the turn still sees the
    // rock as on screen; this second one is free to hide it, 10 units from the camera.
    Step();
    EXPECT_FALSE(rock->GetEnabled());
    LookBack(false);
    // Several frames, to show that the hidden state holds and is not just one frame's delay.
    Step(3);
    EXPECT_FALSE(rock->GetEnabled());
    // Once the camera is far enough again, leaving and re-entering the screen shows it.
    camera->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    // The rock is 50 units away again, well outside the near zone, but it was on screen in the
    // last frame, so nothing changes yet.
    Step();
    EXPECT_FALSE(rock->GetEnabled());
    // One frame facing away records that the rock left the view. The next step uses that record
    // although the camera has already turned back, finds the rock beyond 15 units and shows it.
    LookBack(true);
    Step();
    LookBack(false);
    Step();
    EXPECT_TRUE(rock->GetEnabled());
    EXPECT_FALSE(decal->GetEnabled());

    // Disabling the culler gives every renderer back.
    cull->SetEnabled(false);
    // The decal was off before the culler existed and is not among its counted renderers, yet
    // disabling turns it on as well: the hand-back does not restore earlier states.
    EXPECT_TRUE(decal->GetEnabled());
}

// In group mode both rocks share one state. At 50 and 60 units they are outside the near zone, so
// only the view decides, and a single step is enough each way, without the one-frame delay of the
// per-renderer mode.
TEST_F(NearCameraCullingTest, AGroupOutOfViewIsOffAndComesOnWithItsFirstRockInViewOutsideTheNearZone)
{
    engine::GameObject* root = engine::GameObject::Create("Rocks", scene);
    auto* a = MakeRock(root->GetTransform(), {0.0f, 0.0f, 50.0f});
    auto* b = MakeRock(root->GetTransform(), {0.0f, 0.0f, 60.0f});
    MakeCuller(root, true);
    LookBack(true);
    Step();
    EXPECT_FALSE(a->GetEnabled());
    EXPECT_FALSE(b->GetEnabled());
    LookBack(false);
    Step();
    EXPECT_TRUE(a->GetEnabled());
    EXPECT_TRUE(b->GetEnabled());
}

TEST_F(NearCameraCullingTest, TheNearFrustumReachesFromTheNearPlaneToTheNearDistance)
{
    // Made by hand without groups or a controller, since only the camera is needed to build the
    // matrix. The near distance is passed in as 15 instead of being read from the rig.
    auto* cull = engine::GameObject::Create("Cull", scene)->AddComponent<CullObjectsNearCamera>();
    cull->mainCamera.Reset(camera);
    const engine::Matrix4x4 m = cull->ViewProjectionMatrix(camera->nearClipPlane, 15.0f);
    CullObjectsNearCamera::Planes planes{};
    CullObjectsNearCamera::CalculateFrustumPlanes_Custom(planes, m);
    // Near and far planes face along the view: the far one sits 15 units ahead.
    EXPECT_NEAR(planes[5].normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(planes[5].distance, 15.0f, 1e-3f);
    // A point is inside a plane when normal · point + distance is not negative. For the far plane,
    // z = 10 gives -10 + 15 = 5, inside, and z = 20 gives -5, outside. The last two boxes fail on
    // other planes: one is behind the camera, the other is 30 units sideways at a depth of 10,
    // about 72 degrees off the view axis.
    EXPECT_TRUE(engine::TestPlanesAABB(planes, engine::Bounds({0.0f, 0.0f, 10.0f}, engine::Vector3(1.0f))));
    EXPECT_FALSE(engine::TestPlanesAABB(planes, engine::Bounds({0.0f, 0.0f, 20.0f}, engine::Vector3(1.0f))));
    EXPECT_FALSE(engine::TestPlanesAABB(planes, engine::Bounds({0.0f, 0.0f, -10.0f}, engine::Vector3(1.0f))));
    EXPECT_FALSE(engine::TestPlanesAABB(planes, engine::Bounds({30.0f, 0.0f, 10.0f}, engine::Vector3(1.0f))));
}

TEST_F(NearCameraCullingTest, AnObjectBetweenCameraAndFocusIsHiddenOnlyOnTheCamerasSideOrOffToTheSide)
{
    camera->GetTransform()->SetPosition({0.0f, 5.0f, -30.0f});
    engine::GameObject* pivot = engine::GameObject::Create("Pivot", scene);
    pivot->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    game->pivot.Reset(pivot->GetTransform());
    // P lies min(30 × 0.667, 15) = 15 units from the camera, at z = -15.
    struct Case
    {
        engine::Vector3 position;
        bool hidden;
    };
    // Depths are compared with P at z = -15. The third object is 0.1 beyond P in depth, so it is
    // the 10 units sideways that hide it, where the first, straight ahead, stays visible.
    const Case cases[] = {
        {{0.0f, 5.0f, -10.0f}, false},  // beyond P, on the line to the focus
        {{0.0f, 5.0f, -20.0f}, true},   // between the camera and P
        {{10.0f, 5.0f, -14.9f}, true},  // level with P, off to the side
    };
    for (const Case& c : cases)
    {
        engine::GameObject* object = engine::GameObject::Create("Tree", scene);
        object->GetTransform()->SetPosition(c.position);
        auto* tree = object->AddComponent<DontRenderInFrontOfCamera>();
        tree->mainCamera.Reset(camera);
        tree->cameraController.Reset(controller);
        // The check is called directly and works from the current positions, so no Step is needed.
        // Trees from earlier cases stay in the scene without affecting later ones.
        EXPECT_EQ(tree->ShouldBeHidden(), c.hidden) << c.position.x << ", " << c.position.z;
    }
}

TEST_F(NearCameraCullingTest, WhilePausedAnObjectThatAsksForItStaysShown)
{
    // An object can only hear events raised after it exists, so the state manager is made before
    // the pause event is raised.
    engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
    camera->GetTransform()->SetPosition({0.0f, 5.0f, -30.0f});
    engine::GameObject* pivot = engine::GameObject::Create("Pivot", scene);
    game->pivot.Reset(pivot->GetTransform());
    engine::GameObject* object = engine::GameObject::Create("Tree", scene);
    object->GetTransform()->SetPosition({0.0f, 5.0f, -20.0f});  // between the camera and P
    auto* tree = object->AddComponent<DontRenderInFrontOfCamera>();
    tree->mainCamera.Reset(camera);
    tree->cameraController.Reset(controller);
    tree->notWhenPaused = true;

    // The tree stands where it would be hidden, so the pause and the flag alone decide. Only both
    // together keep it shown: without the flag it is hidden even while paused, and with the flag
    // it is hidden again once the game resumes. No frame runs in between, so each call gives a
    // fresh answer.
    PauseMenu::OnGamePaused.Raise();
    EXPECT_FALSE(tree->ShouldBeHidden());
    tree->notWhenPaused = false;
    EXPECT_TRUE(tree->ShouldBeHidden());
    tree->notWhenPaused = true;
    PauseMenu::OnGameUnpaused.Raise();
    EXPECT_TRUE(tree->ShouldBeHidden());
}

}  // namespace
}  // namespace holms
