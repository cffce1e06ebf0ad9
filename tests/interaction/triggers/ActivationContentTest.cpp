/*
 * Writes a scene file into the test's content folder, loads it by name and checks that wires given
 * there as component ids reach live components. The fixture registers the game types and saves the
 * file before the test body runs. The first frame then settles the gate, and a later switch change
 * has to reach it through the combiner.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "interaction/triggers/MultiActivatedObject.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace holms;

namespace
{
// Two switches feed a gate that needs both; the wires point at the switches' components by id.
const char* kPuzzle = R"({"objects": [
  {"name": "SwitchA", "components": [{"type": "SimpleActivatedSceneObject", "id": 1, "fields": {"_isActivated": true}}]},
  {"name": "SwitchB", "components": [{"type": "SimpleActivatedSceneObject", "id": 2, "fields": {"_isActivated": false}}]},
  {"name": "Gate", "components": [{"type": "SimpleActivatedSceneObject", "id": 3, "fields": {"_isActivated": true}}]},
  {"name": "Both", "components": [{"type": "MultiActivatedObject", "fields": {
    "sceneObjectsToWatch": [{"activatedObject": 1}, {"activatedObject": 2}],
    "targetSceneObject": {"activatedObject": 3},
    "combineMethod": "ALL"}}]}
]})";

class ActivationContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes" / "Puzzle.scene.json") << kPuzzle;
    }

    static SimpleActivatedSceneObject* Switch(const char* name)
    {
        // The object found is used at once, so the name must be one from the loaded scene.
        return engine::GameObject::Find(name)->GetComponent<SimpleActivatedSceneObject>();
    }
};
}  // namespace

TEST_F(ActivationContentTest, WiresMadeInASceneFileCarryTheSignals)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Puzzle"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    // The file stores the gate as on, so finding it off after one frame shows that the combiner
    // wrote it: A on and B off fail ALL.
    Step();
    EXPECT_FALSE(Switch("Gate")->isActivated());

    // No Step follows, because the change has to travel within the setter call.
    Switch("SwitchB")->SetIsActivated(true);
    EXPECT_TRUE(Switch("Gate")->isActivated());
}
