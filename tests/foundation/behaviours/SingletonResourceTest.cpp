/*
 * Checks where a singleton component comes from: its own creation, a search of the scenes, or a
 * copy of a blueprint. DebugOverlay has a blueprint, NoBlueprint has none, and Unregistered does
 * not enter itself on creation, so between them they separate the three routes. The tests also
 * follow which scene the object ends up in, since one obtained through instance() may be moved to
 * the persistent scene while one that registered itself stays put. The fixture's level scene holds
 * the objects that tests place by hand.
 */
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/behaviours/SingletonResource.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
// The label is filled from the blueprint, so a copy can be told from a component added by hand,
// whose label is empty.
class DebugOverlay : public holms::SingletonResource<DebugOverlay>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("label", label);
    }

    std::string label;
};

class NoBlueprint : public holms::SingletonResource<NoBlueprint>
{
};

// Skips the base creation step, so only a search can fill its slot.
class Unregistered : public holms::SingletonResource<Unregistered>
{
public:
    void Awake() override {}
};

class SingletonResourceTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        REGISTER_COMPONENT(DebugOverlay);
        REGISTER_COMPONENT(NoBlueprint);
        REGISTER_COMPONENT(Unregistered);
        // The object is named "Overlay", unlike its type, so a test can see that the name too is
        // taken from the blueprint.
        WriteResource("SingletonResources/DebugOverlay.blueprint.json",
                      R"({"root": {"name": "Overlay", "components": [
                            {"type": "DebugOverlay", "fields": {"label": "from blueprint"}}]}})");
        level = SceneManager::CreateScene("Level");
    }

    // The component must be attached to an object, as the scene is read through it.
    static bool IsPersistent(const Component* component)
    {
        return SceneManager::IsPersistentScene(component->GetGameObject()->GetScene());
    }

    Scene level;
};
}  // namespace

TEST_F(SingletonResourceTest, OneRegisteredByItsCreationStaysInItsScene)
{
    DebugOverlay* placed = GameObject::Create("Placed", level)->AddComponent<DebugOverlay>();
    EXPECT_TRUE(DebugOverlay::IsInitialised());
    EXPECT_EQ(DebugOverlay::instance(), placed);
    EXPECT_FALSE(IsPersistent(placed));
}

TEST_F(SingletonResourceTest, InstanceSearchesActiveObjectsAndKeepsARootOneAcrossLoads)
{
    // The inactive object is created first, so a search that counted inactive ones would return it
    // instead of the nested one.
    GameObject* inactive = GameObject::Create("Inactive", level);
    inactive->AddComponent<Unregistered>();
    inactive->SetActive(false);
    GameObject* parent = GameObject::Create("Parent", level);
    Unregistered* nested = GameObject::Create("Nested", parent->GetTransform())->AddComponent<Unregistered>();
    Unregistered* root = GameObject::Create("Root", level)->AddComponent<Unregistered>();
    ASSERT_FALSE(Unregistered::IsInitialised());

    EXPECT_EQ(Unregistered::instance(), nested) << "the first active one, in scene order";
    EXPECT_FALSE(IsPersistent(nested)) << "one with a parent stays in its scene";

    // Destroying the parent takes the nested component with it at once. The slot is then empty
    // again, and the next instance() call has to repeat the search, which now finds the root
    // object.
    Object::DestroyImmediate(parent);
    EXPECT_EQ(Unregistered::instance(), root);
    EXPECT_TRUE(IsPersistent(root));
}

TEST_F(SingletonResourceTest, InstanceWithoutOneInTheScenesCopiesTheBlueprintAndKeepsIt)
{
    DebugOverlay* made = DebugOverlay::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->label, "from blueprint");
    EXPECT_EQ(made->GetName(), "Overlay");
    EXPECT_TRUE(IsPersistent(made)) << "kept across scene loads";
    EXPECT_EQ(DebugOverlay::instance(), made);

    // The copy has to outlive the unloading of the scene that was there when it was made; the step
    // gives the asynchronous unload a frame to finish.
    SceneManager::CreateScene("Next");
    SceneManager::UnloadSceneAsync(level);
    Step();
    EXPECT_EQ(DebugOverlay::instance(), made);
}

TEST_F(SingletonResourceTest, DuplicatesLoseTheirObjectSilentlyAtTheEndOfTheFrame)
{
    DebugOverlay* first = GameObject::Create("First", level)->AddComponent<DebugOverlay>();
    // Capture begins before the second component is created, so a message logged on creation would
    // be counted as well as one logged on removal.
    LogCapture log;
    DebugOverlay* second = GameObject::Create("Second", level)->AddComponent<DebugOverlay>();
    // The reference turns false once its object is destroyed, which makes the delayed removal
    // visible: still true right after creation, false after one step.
    const Ref<GameObject> secondObject(second->GetGameObject());
    EXPECT_TRUE(secondObject);
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(DebugOverlay::instance(), first);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(SingletonResourceTest, GetOrInstantiateNeitherStoresNorKeeps)
{
    LogCapture log;
    EXPECT_EQ(NoBlueprint::GetOrInstantiate(), nullptr);
    EXPECT_EQ(NoBlueprint::instance(), nullptr) << "no blueprint: none";
    NoBlueprint::SafeInit();
    EXPECT_FALSE(NoBlueprint::IsInitialised());

    DebugOverlay* copy = DebugOverlay::GetOrInstantiate();
    ASSERT_NE(copy, nullptr);
    // Unlike a copy made by instance(), this one stays out of the persistent scene and would go
    // with the scene it is in.
    EXPECT_FALSE(IsPersistent(copy));
    EXPECT_EQ(DebugOverlay::GetOrInstantiate(), copy) << "found in the scenes the next time";
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(SingletonResourceTest, SafeInitFillsTheSlot)
{
    EXPECT_FALSE(DebugOverlay::IsInitialised());
    DebugOverlay::SafeInit();
    EXPECT_TRUE(DebugOverlay::IsInitialised());
    // The path carries no extension, while the file written by the fixture ends in
    // ".blueprint.json".
    EXPECT_EQ(DebugOverlay::BlueprintPath(), "SingletonResources/DebugOverlay");
}
