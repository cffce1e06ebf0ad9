/*
 * Checks a per-type registry of components that is looked up by scene. Instances enter one list in
 * creation order, and a lookup takes a context object or component and returns the first instance
 * found in that context's scene. Several instances in one scene are allowed. Destroying a
 * component or resetting the world takes it off the list.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/SceneSingletonBehaviour.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
class PaintController : public holms::SceneSingletonBehaviour<PaintController>
{
};

PaintController* AddController(const char* name, Scene scene)
{
    return GameObject::Create(name, scene)->AddComponent<PaintController>();
}

using SceneSingletonBehaviourTest = EngineTest;
}  // namespace

TEST_F(SceneSingletonBehaviourTest, EachSceneFindsTheFirstCreatedInIt)
{
    const Scene a = SceneManager::CreateScene("A");
    const Scene b = SceneManager::CreateScene("B");
    const Scene c = SceneManager::CreateScene("C");
    EXPECT_FALSE(PaintController::Exists());

    // Creation alternates between the scenes, giving the list a1, b1, a2. A lookup from scene A
    // must pick a1 and ignore b1, and a2 stands at index 2.
    PaintController* a1 = AddController("a1", a);
    PaintController* b1 = AddController("b1", b);
    PaintController* a2 = AddController("a2", a);
    GameObject* inA = GameObject::Create("context", a);
    // Scene C has no controller of its own, so this context must yield null and not one from A or
    // B.
    GameObject* inC = GameObject::Create("context", c);

    EXPECT_TRUE(PaintController::Exists());
    ASSERT_EQ(PaintController::AllInstances().size(), 3u);
    EXPECT_EQ(PaintController::AllInstances()[2].Get(), a2) << "creation order";
    EXPECT_EQ(PaintController::GetInstance(inA), a1) << "no duplicate check: the first created wins";
    EXPECT_EQ(PaintController::GetInstance(inA->GetTransform()), a1) << "a component context";
    EXPECT_EQ(PaintController::FindInstance(b1->GetGameObject()), b1);
    EXPECT_EQ(PaintController::GetInstance(inC), nullptr) << "other scenes' instances do not count";
    // The casts select the overload, as a bare nullptr would fit both pointer types. Either kind
    // of null context gives null.
    EXPECT_EQ(PaintController::GetInstance(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(PaintController::GetInstance(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(SceneSingletonBehaviourTest, DestroyedComponentsLeaveTheList)
{
    const Scene a = SceneManager::CreateScene("A");
    PaintController* first = AddController("first", a);
    PaintController* second = AddController("second", a);
    // With the first one gone at the end of the frame, the second moves up and becomes the answer
    // for its scene.
    Object::Destroy(first->GetGameObject());
    Step();
    ASSERT_EQ(PaintController::AllInstances().size(), 1u);
    EXPECT_EQ(PaintController::GetInstance(second), second);

    ResetWorld();
    EXPECT_FALSE(PaintController::Exists());
}
