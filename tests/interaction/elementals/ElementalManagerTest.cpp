/*
 * Checks that the elemental manager makes globs from its blueprint, hands each to a container and
 * gathers them under one parent object. The fixture writes the manager's asset and the blueprint
 * it names as content files, and the game types are registered before the manager is first asked
 * for. The log is captured from the start, so a failed load explains itself.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/ElementalManager.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace holms;

namespace
{
class ElementalManagerTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        WriteResource("Glob.blueprint.json",
                      R"({"root": {"name": "Glob", "components": [{"type": "Elemental"}]}})");
        // The asset refers to the blueprint by its resource name, so "Glob" here has to match the
        // file written above.
        WriteResource("ElementalManager.asset.json",
                      R"({"type": "ElementalManager", "fields": {"elementalBlueprint": "Glob"}})");
    }
};
}  // namespace

TEST_F(ElementalManagerTest, GlobsAreMadeUnderOneParentIntoTheirContainerAndANewParentReplacesALostOne)
{
    engine::test::LogCapture log;
    ElementalManager* manager = ElementalManager::instance();
    ASSERT_NE(manager, nullptr) << log.Describe();
    auto* flower = engine::GameObject::Create("Flower")->AddComponent<ElementalContainer>();
    flower->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));

    Elemental* glob = manager->SpawnInContainer(flower);
    ASSERT_NE(glob, nullptr) << log.Describe();
    engine::Transform* parent = glob->GetTransform()->GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGameObject()->GetName(), "ElementalBugs");
    EXPECT_EQ(flower->GetElement(), glob);
    EXPECT_EQ(glob->currentOwner(), flower);
    // The owner is set within the call, but the glob's moving part is checked at the container
    // only after a frame.
    Step();
    EXPECT_EQ(glob->flying()->GetPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));

    // The parent went with a scene change: the next glob gets a new one.
    engine::Object::Destroy(parent->GetGameObject());
    // The step lets the destruction take effect, so the manager is left with a reference to a
    // parent that no longer exists and must notice it.
    Step();
    auto* lantern = engine::GameObject::Create("Lantern")->AddComponent<ElementalContainer>();
    Elemental* next = manager->SpawnInContainer(lantern);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(next->GetTransform()->GetParent()->GetGameObject()->GetName(), "ElementalBugs");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();

    // This comes after the check for zero errors because it logs one on purpose: without a
    // blueprint the call returns null and leaves an error in the log.
    manager->elementalBlueprint.Reset();
    EXPECT_EQ(manager->SpawnInContainer(flower), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't create NULL blueprint")) << log.Describe();
}
