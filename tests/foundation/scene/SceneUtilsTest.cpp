/*
 * Builds short parent chains and checks that the static test reads the names of ancestors and not
 * that of the transform it is given. An upper-case STATIC inside a longer name is enough for a
 * match. A null transform gives false and a logged error.
 */
#include "foundation/scene/SceneUtils.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;

namespace
{
class SceneUtilsTest : public EngineTest
{
protected:
    static Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }
};
}  // namespace

TEST_F(SceneUtilsTest, IsUnderStaticHeirarchyLooksAtAncestorsOnly)
{
    Transform* staticRoot = Make("Static");
    EXPECT_FALSE(SceneUtils::IsUnderStaticHeirarchy(staticRoot)) << "the object's own name does not count";

    Transform* rocks = Make("Env_STATIC_Rocks");
    Transform* group = Make("Group", rocks);
    Transform* rock = Make("Rock", group);
    EXPECT_TRUE(SceneUtils::IsUnderStaticHeirarchy(group));
    EXPECT_TRUE(SceneUtils::IsUnderStaticHeirarchy(rock)) << "any ancestor up to the root";

    Transform* moving = Make("Movers");
    Transform* staticLeaf = Make("StaticLeaf", Make("Props", moving));
    EXPECT_FALSE(SceneUtils::IsUnderStaticHeirarchy(staticLeaf));
    // Read from child to parent the two names spell "Static", so this would fail if names were
    // joined before the search.
    EXPECT_FALSE(SceneUtils::IsUnderStaticHeirarchy(Make("Stat", Make("ic"))));
}

TEST_F(SceneUtilsTest, AMissingTransformIsLoggedAndIsNotStatic)
{
    engine::test::LogCapture log;
    EXPECT_FALSE(SceneUtils::IsUnderStaticHeirarchy(nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneUtils.IsUnderStaticHeirarchy: the transform is missing"))
        << log.Describe();
}
