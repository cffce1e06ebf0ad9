/*
 * Covers how scene references are compared, validated, loaded and looked up among the open scenes.
 * The comparison and validity tests run without an engine world, as they only read a name and an
 * identifier. The others use a fixture with a content folder, because loading needs a scene file
 * and frames to complete in.
 */
#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "flow/scenes/SceneReference.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/support/LogCapture.h"

namespace
{
holms::SceneReference Ref(std::string name, std::string guid)
{
    holms::SceneReference reference;
    reference.sceneName = std::move(name);
    reference.guid = std::move(guid);
    return reference;
}

class SceneReferenceTest : public FlowContentTest
{
};
}  // namespace

TEST(SceneReference, EqualsNeedsNameAndIdentifierAndTreatsMissingAsEqualOnlyToMissing)
{
    // The pairs differ in one field at a time, so a comparison that ignored either field would
    // fail a row.
    const holms::SceneReference a = Ref("Holm_A", "1");
    const holms::SceneReference copy = a;
    const holms::SceneReference otherGuid = Ref("Holm_A", "2");
    const holms::SceneReference otherName = Ref("Holm_B", "1");
    struct Case
    {
        const char* label;
        const holms::SceneReference* left;
        const holms::SceneReference* right;
        bool equal;
    };
    const Case cases[] = {
        {"copy", &a, &copy, true},
        {"other identifier", &a, &otherGuid, false},
        {"other name", &a, &otherName, false},
        {"missing and missing", nullptr, nullptr, true},
        {"missing and set", nullptr, &a, false},
        {"set and missing", &a, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(holms::SceneReference::Equals(c.left, c.right), c.equal);
    }
    // The member form has a left side by nature, so a missing right side can never be equal.
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST(SceneReference, IsValidOnlyWithAnIdentifier)
{
    // The name plays no part in validity: an identifier without a name passes, a name without an
    // identifier does not.
    EXPECT_TRUE(Ref("", "abc").IsValid());
    EXPECT_FALSE(Ref("Holm_A", "").IsValid());
}

TEST_F(SceneReferenceTest, IsSceneOpenOnlyOnceTheSceneHasLoaded)
{
    WriteScene("Holm_A");
    const holms::SceneReference reference = Ref("Holm_A", "1");
    EXPECT_FALSE(reference.IsSceneOpen());
    // Loading is asynchronous: the call returns an operation, and the scene counts as open only
    // after later frames have completed it.
    std::shared_ptr<engine::AsyncOperation> load = reference.LoadAsync(engine::LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    EXPECT_FALSE(reference.IsSceneOpen()) << "a scene that is still loading is not open";
    // Stops after ten frames so that a load that never completes fails the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 10 && !load->IsDone(); ++frame)
        Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(reference.IsSceneOpen());
    EXPECT_FALSE(Ref("Unknown", "2").IsSceneOpen());
}

TEST_F(SceneReferenceTest, GetOpenScenesListsEverySceneInTheEnginesOrder)
{
    engine::SceneManager::CreateScene("First");
    engine::SceneManager::CreateScene("Second");
    const std::vector<engine::Scene> scenes = holms::SceneReference::GetOpenScenes();
    // The exact count also shows that the test world brings no open scene of its own.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].GetName(), "First");
    EXPECT_EQ(scenes[1].GetName(), "Second");
}

TEST_F(SceneReferenceTest, LoadingASceneTheEngineDoesNotHaveIsReportedByTheEngine)
{
    engine::test::LogCapture log;
    // A failed load returns an empty operation, so callers have to check the result before they
    // use it.
    EXPECT_FALSE(Ref("Missing", "1").LoadAsync(engine::LoadSceneMode::Additive));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
}
