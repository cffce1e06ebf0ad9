// Materials in the content folder: a data asset of shader values by name, which renderers, the time
// looks and the state machines' material inputs name by path.

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

namespace
{
using engine::Color;
using engine::Material;
using engine::Shader;

// Writes small content folders and loads them as the game would, so the JSON texts in each test
// are the real input.
class MaterialContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The scene below names components and actions by type, and the loader can create only
        // types that are registered.
        holms::app::RegisterGameTypes();
    }
};

// One asset mixes good values, a repeated name and two values of the wrong kind. The bad ones must
// be reported without costing the rest of the material.
TEST_F(MaterialContentTest, AMaterialReadsItsValuesByNameAndReportsTheOnesItCannotRead)
{
    // The third float is a text and the second vector a single number, so these two cannot be
    // read. The queue is left out on purpose to get the default.
    WriteResource("Looks/Glow.asset.json", R"({"type": "Material", "fields": {"shader": "Glow",
        "floats": [{"name": "_Power", "value": 1}, {"name": "_Power", "value": 3}, {"name": "_Soft", "value": "soft"}],
        "colors": [{"name": "_Tint", "value": "#FF000080"}],
        "vectors": [{"name": "_Wave", "value": [1, 2, 0, 0]}, {"name": "_Far", "value": 7}]}})");
    engine::test::LogCapture log;
    const Material* glow = engine::Resources::Load<Material>("Looks/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetShaderName(), "Glow");
    EXPECT_EQ(glow->GetRenderQueue(), Material::kDefaultRenderQueue);
    EXPECT_FLOAT_EQ(glow->GetFloat(Shader::PropertyToID("_Power")), 3.0f) << "a name given twice: the last";
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(glow->GetColor(Shader::PropertyToID("_Tint")), Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(glow->GetVector(Shader::PropertyToID("_Wave")), engine::Vector4(1.0f, 2.0f, 0.0f, 0.0f));
    // The unreadable values are reported with their place, and the rest of the material stands.
    const std::string problems = log.Describe();
    // Places are counted from zero, so index 2 is the third entry of the list.
    EXPECT_NE(problems.find("floats[2].value"), std::string::npos) << problems;
    EXPECT_NE(problems.find("vectors[1].value"), std::string::npos) << problems;

    // The check reads it as the game does.
    const engine::ContentCheckResult check = engine::CheckContent(folder.Path());
    EXPECT_EQ(check.dataAssets, 1);
    // The same two values as above; the repeated name is not counted as a problem.
    EXPECT_EQ(check.problems.size(), 2u);
}

TEST_F(MaterialContentTest, RenderersAndTheStateMachinesColourActionTakeMaterialsByPath)
{
    WriteResource("Looks/Leaf.asset.json",
                  R"({"type": "Material", "fields": {"shader": "Foliage", "renderQueue": 2450,
        "floats": [{"name": "_Sway", "value": 0.5}], "colors": [{"name": "_Tint", "value": [0, 0, 0, 1]}]}})");
    // The action's colour group refers to the object with id 1, the hedge, whose child holds the
    // renderer. Renderer and action name the same material path, which is how the action knows
    // which material to replace.
    WriteScene("Garden", R"({"objects": [
      {"id": 1, "name": "Hedge", "components": [{"type": "ColorGroupArray"}],
       "children": [{"name": "Leaves", "components": [{"type": "MeshRenderer", "fields": {"sharedMaterials": ["Looks/Leaf"]}}]}]},
      {"name": "Logic", "components": [{"type": "StateMachine", "fields": {"states": [{"name": "Glow", "actions": [
        {"type": "QZAction_SetMaterialColor", "fields": {"colorGroup": {"value": 1}, "_targetMaterial": {"value": "Looks/Leaf"},
         "namedColor": "_Tint", "fadeLerpSpeed": 60, "transitionAmount": {"value": 1},
         "startColor": {"value": [0, 0, 0, 1]}, "endColor": {"value": [0, 1, 0, 1]}}}]}]}}]}]})");
    engine::test::LogCapture log;
    // Everything after this looks up objects of the scene, so a failed load ends the test here.
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Garden"));
    auto* leaves = engine::GameObject::Find("Leaves")->GetComponent<engine::MeshRenderer>();
    // Gives the shared asset itself, against which the drawn material is compared below.
    const Material* leaf = engine::Resources::Load<Material>("Looks/Leaf");
    ASSERT_NE(leaf, nullptr);
    // Half a second of frames, enough for the fade to come close to its end colour.
    for (int frame = 0; frame < 30; ++frame)
        engine::FrameDriver::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    // The action's copy of the material, with the asset's values, fading towards the end colour.
    const Material* drawn = leaves->GetSharedMaterial();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn, leaf) << "the shared asset is left as it is";
    // The copy must carry over the shader, queue and values that the action does not touch.
    EXPECT_EQ(drawn->GetShaderName(), "Foliage");
    EXPECT_EQ(drawn->GetRenderQueue(), 2450);
    EXPECT_FLOAT_EQ(drawn->GetFloat(Shader::PropertyToID("_Sway")), 0.5f);
    // Green starts at 0 and fades towards 1. The check asks only for most of the way, so it does
    // not depend on the exact fade curve.
    EXPECT_GT(drawn->GetColor(Shader::PropertyToID("_Tint")).g, 0.9f);
    // Still the black of the file: fading the shared asset would recolour every other user of the
    // material.
    EXPECT_EQ(leaf->GetColor(Shader::PropertyToID("_Tint")), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
