/*
 * Writes small JSON assets into a content folder, loads them through Resources and checks the
 * objects that come out. Enum names must become enum values, resource paths must become references
 * to other assets, and fields the JSON leaves out must keep their defaults. A LogCapture opened
 * before each load tells a quiet load from one that reported a problem.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/Resources.h"
#include "engine/render/Shader.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using holms::MaterialBlockProperty;
using holms::SceneLightingSettings;
using holms::VertexPaintColourGroup;

namespace
{
class RenderingContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The assets below name their classes in "type", so the game types are registered before
        // any test loads one.
        holms::app::RegisterGameTypes();
    }
};
}  // namespace

TEST_F(RenderingContentTest, LightingStateLoadsWithItsGroupAndPropertyAssets)
{
    // This asset is referred to twice, by the colour group's Rock entry and by the lighting state.
    // All three files are written before the one Load that pulls them in.
    WriteResource("Lighting/DayGlobals.asset.json", R"({"type": "RendererMaterialPropertyData", "fields": {
        "properties": [{"type": "Range", "_key": "_Wet", "_value": 0.5, "_vector": [0, 1, 0, 0]},
                       {"type": "Colour", "_key": "_Tint", "_colour": [1, 0, 0, 1]}]}})");
    WriteResource("Lighting/DayColours.asset.json", R"({"type": "VertexPaintColourGroup", "fields": {
        "vertexPaintGroupColours": [{"_tag": "Rock", "_type": "MODEL_A", "_color": [0, 1, 0, 1],
                                     "_materialProperties": "Lighting/DayGlobals"}]}})");
    // lightIntensity is left out on purpose; its default is checked below.
    WriteResource("Lighting/Day.asset.json", R"({"type": "SceneLightingSettings", "fields": {
        "ambientMode": "Trilight", "fogMode": "ExponentialSquared", "shadowType": "Soft",
        "colourGroup": "Lighting/DayColours", "globalMaterialProperties": "Lighting/DayGlobals",
        "namedColours": [{"key": "CloudHighlight", "color": [1, 1, 0, 1]}]}})");
    engine::test::LogCapture log;
    SceneLightingSettings* day = engine::Resources::Load<SceneLightingSettings>("Lighting/Day");
    ASSERT_NE(day, nullptr) << log.Describe();
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_EQ(day->ambientMode, engine::AmbientMode::Trilight);
    EXPECT_EQ(day->fogMode, engine::FogMode::ExponentialSquared);
    EXPECT_EQ(day->shadowType, engine::LightShadows::Soft);
    EXPECT_EQ(day->GetNamedColour("CloudHighlight"), Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(day->lightIntensity, 0.5f) << "an unlisted field keeps its default";

    ASSERT_NE(day->colourGroup.Get(), nullptr);
    const VertexPaintColourGroup::ColourPair* rock = day->colourGroup->FindColourPair("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->type(), VertexPaintColourGroup::Type::MODEL_A);
    // Compares pointers: both paths to DayGlobals must end at one shared object, not at two equal
    // copies.
    ASSERT_EQ(rock->materialProperties(), day->globalMaterialProperties.Get());
    const MaterialBlockProperty& wet = day->globalMaterialProperties->properties[0];
    EXPECT_EQ(wet.type, MaterialBlockProperty::Type::Range);
    // The range is read from the first two numbers of _vector, here 0 and 1.
    EXPECT_EQ(wet.range(), holms::FloatRange(0.0f, 1.0f));
    EXPECT_EQ(wet.CachedID(), 0) << "ids are not stored; looked up on first use";
    EXPECT_EQ(day->globalMaterialProperties->properties[1].colour(), Color::Red());
}

TEST_F(RenderingContentTest, BadPropertyTypeIsReportedAndKeepsTheDefault)
{
    // "Sparkle" names no property type. The load must still return the object, log at least one
    // error and go on to read the other fields of the same entry.
    WriteResource("Broken.asset.json", R"({"type": "RendererMaterialPropertyData", "fields": {
        "properties": [{"type": "Sparkle", "_key": "_Wet", "_value": 0.5}]}})");
    engine::test::LogCapture log;
    auto* data = engine::Resources::Load<holms::RendererMaterialPropertyData>("Broken");
    ASSERT_NE(data, nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    // Asserted, since the lines below index the first entry.
    ASSERT_EQ(data->properties.size(), 1u);
    // Colour is the value the field has by default, so the unknown name left it untouched.
    EXPECT_EQ(data->properties[0].type, MaterialBlockProperty::Type::Colour);
    EXPECT_EQ(data->properties[0].key(), "_Wet");
}
