/*
 * Checks how material properties and blended property pairs are written into a property block and
 * into a material. Most cases send the same input to both targets, or through two overloads, then
 * read values back by shader id, so a difference between the paths shows up as a failed
 * expectation. Entry and write counts are checked next to the values, because a skipped property
 * leaves no value to read. The cases also pin down what a write may change in its source: a single
 * property keeps its looked-up id, while the elements of a blended list stay as they were.
 */
#include <array>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::MaterialPropertyBlock;
using engine::Shader;
using engine::Vector4;
using holms::LerpMaterialBlockProperty;
using holms::MaterialBlockProperty;
using holms::MaterialBlockPropertyUtils;

class MaterialBlockPropertyUtilsTest : public EngineTest
{
};

TEST_F(MaterialBlockPropertyUtilsTest, SetPropertyWritesByTypeAndCachesTheId)
{
    engine::Texture texture("Noise");
    // The clone starts without a cached id, so the CachedID check further down can only pass if
    // SetProperty stored the id it looked up.
    MaterialBlockProperty colour = MaterialBlockProperty("_C", Color::Green()).Clone();
    MaterialBlockProperty vector("_V", Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    MaterialBlockProperty range("_R", 0.75f, holms::FloatRange(0.0f, 1.0f));
    MaterialBlockProperty withTexture("_T", &texture);
    MaterialBlockProperty noTexture("_Missing", static_cast<engine::Texture*>(nullptr));
    MaterialBlockProperty unknown("_U", 1.0f);
    // The cast forces a type value that no setter handles. Such a property must write nothing to
    // either target, even though its key and float are filled in.
    unknown.type = static_cast<MaterialBlockProperty::Type>(7);

    MaterialPropertyBlock block;
    engine::Material material("Standard");
    // The list holds pointers so that SetProperty works on the originals; copies would lose the
    // cached id that is checked after the loop.
    for (MaterialBlockProperty* property : {&colour, &vector, &range, &withTexture, &noTexture, &unknown})
    {
        MaterialBlockPropertyUtils::SetProperty(block, *property);
        MaterialBlockPropertyUtils::SetProperty(material, *property);
    }
    EXPECT_EQ(colour.CachedID(), Shader::PropertyToID("_C")) << "the id looked up is kept in the property";
    const MaterialPropertyBlock& blockValues = block;
    for (const MaterialPropertyBlock* values : {&blockValues, &material.GetValues()})
    {
        EXPECT_EQ(values->GetColor(Shader::PropertyToID("_C")), Color::Green());
        EXPECT_EQ(values->GetVector(Shader::PropertyToID("_V")), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
        EXPECT_FLOAT_EQ(values->GetFloat(Shader::PropertyToID("_R")), 0.75f)
            << "a range is written as its float";
        EXPECT_EQ(values->GetTexture(Shader::PropertyToID("_T")), &texture);
        EXPECT_FALSE(values->HasProperty(Shader::PropertyToID("_Missing")));
        EXPECT_FALSE(values->HasProperty(Shader::PropertyToID("_U")));
        // Six properties go in and four come out: the null texture and the unknown type leave no
        // entry, not even a default one.
        EXPECT_EQ(values->GetEntries().size(), 4u);
    }
}

TEST_F(MaterialBlockPropertyUtilsTest, IndexedListsSkipUnkeyedElementsArraysDoNot)
{
    // The middle element has an empty key. The overload taking the list skips it, so only two
    // writes are counted.
    const std::vector<MaterialBlockProperty> list = {{"_A", 1.0f}, {"", 2.0f}, {"_B", 3.0f}};
    MaterialPropertyBlock fromList;
    MaterialBlockPropertyUtils::ApplyProperties(fromList, list);
    EXPECT_EQ(fromList.GetWriteCount(), 2);
    EXPECT_FLOAT_EQ(fromList.GetFloat(Shader::PropertyToID("_A")), 1.0f);
    EXPECT_FLOAT_EQ(fromList.GetFloat(Shader::PropertyToID("_B")), 3.0f);
    EXPECT_FALSE(fromList.HasProperty(Shader::PropertyToID("")));

    // Wrapping the same list in a span picks the other overload, which has no key check: all three
    // elements are written, and 2.0 lands under the id of the empty name.
    const MaterialPropertyBlock fromArray =
        MaterialBlockPropertyUtils::CreatePropertyBlock(std::span<const MaterialBlockProperty>(list));
    EXPECT_EQ(fromArray.GetWriteCount(), 3);
    EXPECT_FLOAT_EQ(fromArray.GetFloat(Shader::PropertyToID("")), 2.0f);
}

TEST_F(MaterialBlockPropertyUtilsTest, LaterPropertyOfTheSameKeyWins)
{
    // Elements are written in array order and a write replaces the earlier value for that id, so
    // blue at index 2 overrides red at index 0.
    const std::array<MaterialBlockProperty, 3> properties = {MaterialBlockProperty("_C", Color::Red()),
                                                             MaterialBlockProperty("_F", 1.0f),
                                                             MaterialBlockProperty("_C", Color::Blue())};
    const MaterialPropertyBlock block = MaterialBlockPropertyUtils::CreatePropertyBlock(properties);
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_C")), Color::Blue());
}

TEST_F(MaterialBlockPropertyUtilsTest, LerpListsWriteTheBlendAndLeaveTheElements)
{
    std::vector<LerpMaterialBlockProperty> list = {
        LerpMaterialBlockProperty("_F", 0.0f, 10.0f),
        LerpMaterialBlockProperty("_C", Color::Black(), Color::White())};
    // Resetting the id to 0 makes the stored element look uncached, so the test can tell whether
    // applying the list writes an id back into it.
    list[0].first.SetID(0);
    const std::vector<LerpMaterialBlockProperty> before = list;

    MaterialPropertyBlock block;
    engine::Material material("Standard");
    MaterialBlockPropertyUtils::ApplyProperties(block, list, 0.3f);
    MaterialBlockPropertyUtils::ApplyProperties(material, list, 0.3f);
    const MaterialPropertyBlock& blockValues = block;
    for (const MaterialPropertyBlock* values : {&blockValues, &material.GetValues()})
    {
        // Blending 0 to 10 at 0.3 gives 3. Black to white gives 0.3 in each colour channel, and
        // alpha stays 1 because both ends have it.
        EXPECT_FLOAT_EQ(values->GetFloat(Shader::PropertyToID("_F")), 3.0f);
        EXPECT_TRUE(engine::ApproximatelyEqual(values->GetColor(Shader::PropertyToID("_C")),
                                               Color(0.3f, 0.3f, 0.3f, 1.0f)));
    }
    EXPECT_EQ(list[0].first.CachedID(), 0) << "the stored element keeps its uncached id";
    EXPECT_FLOAT_EQ(list[0].lerpedProperty.value(), before[0].lerpedProperty.value())
        << "the blend result is not kept in the list";

    // An empty span is valid input and must not count as a write.
    MaterialPropertyBlock untouched;
    MaterialBlockPropertyUtils::ApplyProperties(untouched, std::span<const LerpMaterialBlockProperty>(),
                                                0.5f);
    EXPECT_EQ(untouched.GetWriteCount(), 0);
}

TEST_F(MaterialBlockPropertyUtilsTest, MismatchedLerpElementShowsItsLastResult)
{
    // Both ends start as floats, then the second becomes a colour, so the pair can't be blended.
    // The seeded result of 1.5 differs from both ends; a real blend at 1.0 would have given 2.0,
    // so reading 1.5 proves the old result was written.
    LerpMaterialBlockProperty mismatched("_F", 1.0f, 2.0f);
    mismatched.second = MaterialBlockProperty("_F", Color::Red());
    mismatched.lerpedProperty = MaterialBlockProperty("_F", 1.5f);
    MaterialPropertyBlock block;
    // The capture has to exist before the call, since it counts the error logged during it.
    engine::test::LogCapture log;
    MaterialBlockPropertyUtils::ApplyProperties(
        block, std::span<const LerpMaterialBlockProperty>(&mismatched, 1), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_F")), 1.5f);
}
