#include "engine/ui/TextGenerator.h"

#include <cstdint>

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace
{
using engine::TextAnchor;
using engine::TextGenerationSettings;
using engine::TextGenerator;

class TextGeneratorTest : public EngineTest
{
protected:
    TextGenerationSettings Settings(float width, float height, TextAnchor anchor = TextAnchor::UpperLeft)
    {
        TextGenerationSettings settings;
        settings.font = &font;
        settings.fontSize = 10;
        settings.textAnchor = anchor;
        settings.generationExtents = {width, height};
        return settings;
    }
    float GlyphLeft(int character) const { return generator.GetVerts()[4 * character].position.x; }

    engine::Font font;  // glyphs half as wide as the font size: 5 pixels at size 10
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, EveryCharacterHasAQuadAndTheEndOfTheTextOneMore)
{
    ASSERT_TRUE(generator.Populate("ab\ncd", Settings(100.0f, 100.0f)));
    EXPECT_EQ(generator.GetCharacterCount(), 6);
    EXPECT_EQ(generator.GetVertexCount(), 24);
    ASSERT_EQ(generator.GetLineCount(), 2);
    EXPECT_EQ(generator.GetLines()[1].startCharIdx, 3);
    // Top-left of the rectangle centred on its pivot: x from -50, the first line's top at 50.
    EXPECT_FLOAT_EQ(GlyphLeft(0), -50.0f);
    EXPECT_FLOAT_EQ(GlyphLeft(1), -45.0f);
    EXPECT_FLOAT_EQ(generator.GetVerts()[0].position.y, 50.0f);
    EXPECT_FLOAT_EQ(generator.GetVerts()[3].position.y, 40.0f);
    EXPECT_FLOAT_EQ(GlyphLeft(3), -50.0f);
    EXPECT_FLOAT_EQ(generator.GetVerts()[12].position.y, 40.0f);
}

TEST_F(TextGeneratorTest, LinesSitInTheirColumn)
{
    struct Case
    {
        TextAnchor anchor;
        float left;
    };
    // "abcd" is 20 pixels wide in a 100-pixel rectangle from -50 to 50.
    for (const Case& c : {Case{TextAnchor::UpperLeft, -50.0f}, Case{TextAnchor::MiddleCenter, -10.0f},
                          Case{TextAnchor::LowerRight, 30.0f}})
    {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        generator.Populate("abcd", Settings(100.0f, 100.0f, c.anchor));
        EXPECT_FLOAT_EQ(GlyphLeft(0), c.left);
    }
}

TEST_F(TextGeneratorTest, WrapsAtTheLastSpaceThatFitsAndKeepsTheSpaceOnTheLine)
{
    generator.Populate("ab cd ef", Settings(30.0f, 100.0f));
    ASSERT_EQ(generator.GetLineCount(), 2);
    EXPECT_EQ(generator.GetLines()[1].startCharIdx, 6);
    EXPECT_FLOAT_EQ(GlyphLeft(6), -15.0f);
}

TEST_F(TextGeneratorTest, RichTextTagsTakeNoRoom)
{
    generator.Populate("<b>A</b>B", Settings(0.0f, 0.0f));
    EXPECT_EQ(generator.GetCharacterCount(), 10);
    EXPECT_FLOAT_EQ(GlyphLeft(3), 0.0f);  // A
    EXPECT_FLOAT_EQ(GlyphLeft(8), 5.0f);  // B, right after A
    TextGenerationSettings plain = Settings(0.0f, 0.0f);
    plain.richText = false;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("<b>A</b>B", plain), 45.0f);
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatFits)
{
    TextGenerationSettings settings = Settings(100.0f, 30.0f);
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 4;
    settings.resizeTextMaxSize = 40;
    generator.Populate("abcdefghij", settings);  // ten glyphs of half the size across 100 pixels
    EXPECT_EQ(generator.GetFontSizeUsedForBestFit(), 20);
}

// A best fit laid the text out at every size from its largest down: 2,147,483,647 sizes for the largest
// int. The sizes tried start at the largest a text's fields may hold.
TEST_F(TextGeneratorTest, BestFitFromAHugeLargestSizeTriesABoundedNumberOfSizes)
{
    TextGenerationSettings settings = Settings(100.0f, 30.0f);
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = INT32_MAX;
    settings.resizeTextMaxSize = INT32_MAX;
    generator.Populate("abcdefghij", settings);
    EXPECT_EQ(generator.GetFontSizeUsedForBestFit(), 1000);
    settings.resizeTextMinSize = 4;
    generator.Populate("abcdefghij", settings);
    EXPECT_EQ(generator.GetFontSizeUsedForBestFit(), 20);
}

TEST_F(TextGeneratorTest, TruncatedLinesHaveNoGlyphs)
{
    generator.Populate("ab\ncd", Settings(100.0f, 15.0f));
    EXPECT_EQ(generator.GetLineCount(), 1);
    EXPECT_EQ(generator.GetCharacterCount(), 4);
    EXPECT_EQ(generator.GetVertexCount(), 16);
}

TEST_F(TextGeneratorTest, WithoutAFontNothingIsGenerated)
{
    TextGenerationSettings settings = Settings(100.0f, 100.0f);
    settings.font = nullptr;
    EXPECT_FALSE(generator.Populate("abc", settings));
    EXPECT_EQ(generator.GetVertexCount(), 0);
}

// The rebuild pass builds a text's mesh in the frame after it changed, also when the text is written
// directly, and a text coming on builds again.
TEST_F(TextGeneratorTest, TextsBuildTheirMeshInTheFrameAfterAChange)
{
    engine::GameObject* object = engine::GameObject::Create("Label");
    object->AddComponent<engine::RectTransform>()->anchorMax = {0.0f, 0.0f};
    object->GetComponent<engine::RectTransform>()->sizeDelta = {200.0f, 40.0f};
    auto* text = object->AddComponent<engine::Text>();
    text->font = engine::Resources::CreateInstance<engine::Font>();
    text->fontSize = 10;
    text->SetText("abc");
    Step();
    EXPECT_EQ(text->GetMesh().GetCurrentVertCount(), 12);
    text->text = "ab cd";
    Step();
    EXPECT_EQ(text->GetMesh().GetCurrentVertCount(), 20);
    const int builds = text->GetMeshBuildCount();
    Step();
    EXPECT_EQ(text->GetMeshBuildCount(), builds) << "nothing changed";
    object->GetComponent<engine::RectTransform>()->sizeDelta = {20.0f, 40.0f};
    Step();
    EXPECT_EQ(text->GetMeshBuildCount(), builds + 1) << "the rectangle changed size";
    EXPECT_FLOAT_EQ(text->GetMesh().GetVertices()[12].position.y, 10.0f)
        << "\"cd\" wrapped onto the second line";
}

}  // namespace
