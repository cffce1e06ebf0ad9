/*
 * Checks a component that creates the blueprints on its list and then removes itself. Blueprints
 * are written as JSON resources and loaded into a creator object, and frames are stepped; the
 * tests then count objects by name prefix and look for creators left over. A blueprint may itself
 * contain a creator, so creation can chain from one to the next, and the chain must end when a
 * blueprint would come round again.
 */
#include "app/GameTypes.h"
#include "foundation/scene/CreateSceneObjectOnTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;
using engine::test::LogCapture;

namespace
{
class CreateSceneObjectOnTransformTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The JSON below names CreateSceneObjectOnTransform by string, so the type has to be
        // registered before a blueprint using it is loaded.
        holms::app::RegisterGameTypes();
    }

    /// A level object creating `blueprint` at the root.
    static CreateSceneObjectOnTransform* MakeCreator(const char* blueprint)
    {
        auto* creator = GameObject::Create("Creator")->AddComponent<CreateSceneObjectOnTransform>();
        creator->createBlueprints.push_back({Resources::Load<Blueprint>(blueprint), {}});
        return creator;
    }

    /// Objects whose name begins with `name` (a copy may carry a suffix).
    static int Count(const std::string& name)
    {
        int count = 0;
        for (const Transform* transform : FindObjectsOfType<Transform>(true))
            count += transform->GetGameObject()->GetName().starts_with(name) ? 1 : 0;
        return count;
    }
};

TEST_F(CreateSceneObjectOnTransformTest, CreatesItsBlueprintsAndRemovesItself)
{
    WriteResource("Lamp.blueprint.json", R"({"root": {"name": "Lamp"}})");
    CreateSceneObjectOnTransform* creator = MakeCreator("Lamp");
    // Without a loaded blueprint nothing could be created, so the load is checked first.
    ASSERT_NE(creator->createBlueprints[0].blueprint.Get(), nullptr);
    Step(2);
    EXPECT_EQ(Count("Lamp"), 1);
    EXPECT_TRUE(FindObjectsOfType<CreateSceneObjectOnTransform>(true).empty());
}

TEST_F(CreateSceneObjectOnTransformTest, ABlueprintListingItselfIsCreatedOnceWithAnError)
{
    // Directly, and through a second blueprint that lists the first.
    WriteResource("Echo.blueprint.json", R"({"root": {"name": "Echo", "components": [
        {"type": "CreateSceneObjectOnTransform", "fields": {"createBlueprints": [{"blueprint": "Echo"}]}}]}})");
    WriteResource("Ping.blueprint.json", R"({"root": {"name": "Ping", "components": [
        {"type": "CreateSceneObjectOnTransform", "fields": {"createBlueprints": [{"blueprint": "Pong"}]}}]}})");
    WriteResource("Pong.blueprint.json", R"({"root": {"name": "Pong", "components": [
        {"type": "CreateSceneObjectOnTransform", "fields": {"createBlueprints": [{"blueprint": "Ping"}]}}]}})");
    LogCapture log;
    // Echo is made once and its own creator is refused. Ping makes Pong, whose creator would make
    // Ping again and is refused. That gives one of each object and two errors.
    MakeCreator("Echo");
    MakeCreator("Ping");
    // Ten frames leave room for an endless chain to show itself as extra copies.
    Step(10);
    EXPECT_EQ(Count("Echo"), 1);
    EXPECT_EQ(Count("Ping"), 1);
    EXPECT_EQ(Count("Pong"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "would create itself again; not created"))
        << log.Describe();
    EXPECT_TRUE(FindObjectsOfType<CreateSceneObjectOnTransform>(true).empty());
}
}  // namespace
