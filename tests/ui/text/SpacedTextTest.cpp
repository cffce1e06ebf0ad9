/*
 * Checks where letters end up once spacing, an inline icon or a bend along a circle has been
 * applied to a text. Each test makes its text in a fixed rectangle, sets the fields, lets a step
 * build the mesh and then reads the vertices back. As glyph size, rectangle and scale are fixed,
 * the expected positions can be worked out by hand: a left-aligned line has letters at -100, -95,
 * -90 and so on before any spacing. The icon tests add a second graphic that takes its place from
 * the text's mesh.
 */
#include "ui/text/SpacedText.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::test::LogCapture;
#include "ui/text/CurvedText.h"
#include "ui/text/InlineTextImage.h"
#include "ui/text/LetterSpacing.h"
#include "ui/text/SpacedTextWithIcon.h"

using namespace holms;

namespace
{
// Texts of font size 10 with the stand-in font's glyphs 5 pixels wide, in a 200 × 40 rectangle centred
// on its pivot, at one generator pixel per unit.
class SpacedTextTest : public EngineTest
{
protected:
    template <class T>
    T* MakeText(const std::string& content, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft,
                engine::Transform* parent = nullptr)
    {
        engine::GameObject* object = engine::GameObject::Create("Text", parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With both anchors at one point, the size comes from sizeDelta alone and does not depend
        // on a parent.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {200.0f, 40.0f};
        T* text = object->template AddComponent<T>();
        text->font = font;
        text->fontSize = 10;
        text->alignment = alignment;
        text->SetText(content);
        return text;
    }
    /// The left edge of each glyph quad of a built mesh.
    static std::vector<float> GlyphLefts(const engine::Graphic& graphic)
    {
        std::vector<float> lefts;
        const auto& vertices = graphic.GetMesh().GetVertices();
        // A glyph has four vertices, the first at its upper left. Testing i + 3 skips an
        // incomplete quad and also copes with an empty mesh, where size() - 3 would wrap round.
        for (size_t i = 0; i + 3 < vertices.size(); i += 4)
            lefts.push_back(vertices[i].position.x);
        return lefts;
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        font = engine::Resources::CreateInstance<engine::Font>();
    }

    engine::Font* font = nullptr;
};

TEST_F(SpacedTextTest, EachLineGrowsFromItsAlignment)
{
    struct Case
    {
        engine::TextAnchor alignment;
        std::vector<float> moves;
    };
    // Five letters with a step of 10: left lines grow to the right, right lines to the left, centred
    // lines both ways by half.
    const Case cases[] = {
        {engine::TextAnchor::UpperCenter, {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}},
        {engine::TextAnchor::MiddleLeft, {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}},
        {engine::TextAnchor::LowerRight, {-40.0f, -30.0f, -20.0f, -10.0f, 0.0f}},
    };
    // The same word is built with and without spacing, so only the difference counts and the
    // alignment's own offset drops out. Centred, the line grows by 4 × 10 = 40, so the first
    // letter moves by -20 and the last by 20.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* plain = MakeText<engine::Text>("HELLO", c.alignment);
        auto* spaced = MakeText<SpacedText>("HELLO", c.alignment);
        spaced->addSpacing = 10.0f;
        // The spacing is a plain field, so the mesh is marked for rebuilding by hand.
        spaced->SetVerticesDirty();
        Step();
        const std::vector<float> before = GlyphLefts(*plain);
        const std::vector<float> after = GlyphLefts(*spaced);
        ASSERT_EQ(before.size(), 5u);
        ASSERT_EQ(after.size(), 5u);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(after[i] - before[i], c.moves[i]) << "letter " << i;
    }
}

TEST_F(SpacedTextTest, TheStepGrowsWithTheFontSizeAndEveryLineRestartsIt)
{
    auto* spaced = MakeText<SpacedText>("AB\nCD");
    spaced->spacingScaleWithFontSize = 0.5f;  // 5 per letter at size 10
    EXPECT_FLOAT_EQ(spaced->GetSpacing(10.0f), 5.0f);
    // Three steps of 10 × 0.5 = 5 make 15, along x only.
    EXPECT_EQ(spaced->GetSpacing(3, 10.0f), engine::Vector3(15.0f, 0.0f, 0.0f));
    Step();
    // Both lines start at the left edge; the second letter of each moves by one step.
    // The line break has a glyph of its own, at the end of its line.
    EXPECT_EQ(GlyphLefts(*spaced), (std::vector<float>{-100.0f, -90.0f, -80.0f, -100.0f, -90.0f}));
}

TEST_F(SpacedTextTest, PreferredWidthAddsTheWidestLinesSpacing)
{
    auto* plain = MakeText<engine::Text>("SEVENCH");
    auto* spaced = MakeText<SpacedText>("SEVENCH");
    spaced->addSpacing = 10.0f;
    spaced->SetVerticesDirty();
    Step();
    // Seven letters and one more entry for the end of the text. Spacing goes between letters, so
    // the width grows by 6 × 10 = 60; counting all eight entries would give 70.
    ASSERT_EQ(spaced->GetCachedTextGenerator().GetCharacterCount(), 8);
    EXPECT_FLOAT_EQ(spaced->GetPreferredWidth(), plain->GetPreferredWidth() + 60.0f);
}

TEST_F(SpacedTextTest, WithoutAFontNothingIsDrawn)
{
    auto* spaced = MakeText<SpacedText>("HELLO");
    spaced->font = nullptr;
    Step();
    // The mesh is still built once but comes out empty, so no glyphs of an earlier font could stay
    // on screen.
    EXPECT_EQ(spaced->GetMesh().GetCurrentVertCount(), 0);
    EXPECT_EQ(spaced->GetMeshBuildCount(), 1);
}

// Adds an icon as a child of the text and links the two both ways: the text knows its icon, and
// the icon reads the placeholder's quad from its target. The placeholder is the character #.
class SpacedTextWithIconTest : public SpacedTextTest
{
protected:
    void MakeIconText(const std::string& content)
    {
        text = MakeText<SpacedTextWithIcon>(content);
        text->WATCH_SPECIAL = "#";
        engine::GameObject* object = engine::GameObject::Create("Icon", text->GetTransform());
        // An arbitrary size that must not survive: the icon ends up stretched over the text with a
        // sizeDelta of zero.
        object->AddComponent<engine::RectTransform>()->sizeDelta = {7.0f, 3.0f};
        icon = object->AddComponent<InlineTextImage>();
        icon->target = text;
        text->inlineTextImage = icon;
    }

    SpacedTextWithIcon* text = nullptr;
    InlineTextImage* icon = nullptr;
};

TEST_F(SpacedTextWithIconTest, TheIconCoversTheLastPlaceholderAndBothAreCutOut)
{
    MakeIconText("A#B#C");
    Step();
    // Laid out at its preferred width of 25 from -12.5: the second placeholder is the fourth glyph.
    EXPECT_EQ(GlyphLefts(*text), (std::vector<float>{-12.5f, -2.5f, 7.5f}));
    ASSERT_EQ(text->quad.size(), 4u);
    // The text's quad starts at the upper left and runs clockwise, so entry 2 is the lower right.
    // The icon's own mesh starts at the lower left instead, which is why its vertices 0 and 2 are
    // checked against other corners below.
    EXPECT_EQ(text->quad[0], engine::Vector3(2.5f, 20.0f, 0.0f));
    EXPECT_EQ(text->quad[2], engine::Vector3(7.5f, 10.0f, 0.0f));
    EXPECT_EQ(icon->GetSize(), engine::Rect(2.5f, 10.0f, 5.0f, 10.0f));
    ASSERT_EQ(icon->GetMesh().GetCurrentVertCount(), 4);
    EXPECT_EQ(icon->GetMesh().GetVertices()[0].position, engine::Vector3(2.5f, 10.0f, 0.0f));
    EXPECT_EQ(icon->GetMesh().GetVertices()[2].position, engine::Vector3(7.5f, 20.0f, 0.0f));
    EXPECT_EQ(icon->GetRectTransform()->sizeDelta, engine::Vector2(0.0f, 0.0f)) << "stretched over the text";
}

// Regression: the icon stayed drawn where an earlier text's placeholder had been.
TEST_F(SpacedTextWithIconTest, ATextWithoutAPlaceholderHidesTheIcon)
{
    MakeIconText("A#B");
    Step();
    ASSERT_EQ(icon->GetMesh().GetCurrentVertCount(), 4);
    text->SetText("ABC");
    Step();
    EXPECT_EQ(GlyphLefts(*text).size(), 3u);
    // The quad is emptied when no placeholder is found. The icon's size follows from it, so an
    // empty quad gives an empty rectangle and no vertices.
    EXPECT_TRUE(text->quad.empty());
    EXPECT_EQ(icon->GetSize(), engine::Rect());
    EXPECT_EQ(icon->GetMesh().GetCurrentVertCount(), 0);
}

// Added size is split between the sides, so 4 moves the corner by -2 and makes the side 24. For a
// 40 × 20 sprite, twice as wide as high, Expand keeps the height and widens 20 to 40, while Shrink
// keeps the width and lowers 20 to 10. Both leave the corner at (0, 0). A sprite without a size
// has no ratio, so the placeholder's rectangle stays as it is.
TEST_F(SpacedTextWithIconTest, TheIconRectangleGrowsAndFitsTheSprite)
{
    struct Case
    {
        InlineTextImage::AspectFit fit;
        float addSize;
        float spriteWidth;
        float spriteHeight;
        engine::Rect expected;
    };
    // A 20 × 20 placeholder at (0, 0).
    const Case cases[] = {
        {InlineTextImage::AspectFit::None, 0.0f, 40.0f, 20.0f, {0.0f, 0.0f, 20.0f, 20.0f}},
        {InlineTextImage::AspectFit::None, 4.0f, 40.0f, 20.0f, {-2.0f, -2.0f, 24.0f, 24.0f}},
        {InlineTextImage::AspectFit::Expand, 0.0f, 40.0f, 20.0f, {0.0f, 0.0f, 40.0f, 20.0f}},
        {InlineTextImage::AspectFit::Expand, 0.0f, 20.0f, 40.0f, {0.0f, 0.0f, 20.0f, 40.0f}},
        {InlineTextImage::AspectFit::Shrink, 0.0f, 40.0f, 20.0f, {0.0f, 0.0f, 20.0f, 10.0f}},
        {InlineTextImage::AspectFit::Shrink, 0.0f, 20.0f, 40.0f, {0.0f, 0.0f, 10.0f, 20.0f}},
        {InlineTextImage::AspectFit::Expand, 0.0f, 0.0f, 0.0f, {0.0f, 0.0f, 20.0f, 20.0f}},
    };
    MakeIconText("A");
    // Written by hand in the text's corner order. No step follows, so no mesh build replaces it.
    text->quad = {{0.0f, 20.0f, 0.0f}, {20.0f, 20.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    auto* sprite = engine::Resources::CreateInstance<engine::Sprite>();
    icon->sprite = sprite;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.fit));
        icon->fit = c.fit;
        icon->addSize = c.addSize;
        sprite->width = c.spriteWidth;
        sprite->height = c.spriteHeight;
        EXPECT_EQ(icon->GetSizeRect(), c.expected);
    }
    icon->target = nullptr;
    EXPECT_EQ(icon->GetSizeRect(), engine::Rect()) << "no target";
}

// The unset radius is 10, so the full circle is 20π long and x = 5π is a quarter of it. There a y
// of 2 gives a distance of 10 + 2 = 12, or 10 - 2 = 8 when flipped. An angleOffset of 1 stands for
// half a turn, and z passes through unchanged.
TEST_F(SpacedTextTest, CurvedTextBendsAlongItsCircle)
{
    auto* curved = MakeText<CurvedText>("");
    const float pi = std::numbers::pi_v<float>;
    struct Case
    {
        float x, y, angleOffset;
        bool flip;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, false, {0.0f, 10.0f, 3.0f}},       // the top of the circle
        {5.0f * pi, 2.0f, 0.0f, false, {12.0f, 0.0f, 3.0f}},  // a quarter turn on, 2 outwards
        {0.0f, 0.0f, 1.0f, false, {0.0f, -10.0f, 3.0f}},      // half a turn of offset
        {5.0f * pi, 2.0f, 0.0f, true, {8.0f, 0.0f, 3.0f}},    // flipped: inwards
        {0.0f, 0.0f, 0.5f, true, {10.0f, 0.0f, 3.0f}},        // flipped offset mirrors
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        curved->angleOffset = c.angleOffset;
        curved->flip = c.flip;
        const engine::Vector3 bent = curved->BendPosition(c.x, c.y, 3.0f);
        EXPECT_NEAR(bent.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(bent.y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(bent.z, c.expected.z);
    }
    // The angle is an arc length divided by the radius, so zero cannot be used. It is raised to
    // 0.1, and the top of that circle lies at y = 0.1.
    curved->radius = 0.0f;
    curved->angleOffset = 0.0f;
    curved->flip = false;
    EXPECT_NEAR(curved->BendPosition(0.0f, 0.0f, 0.0f).y, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(curved->radius, 0.1f) << "clamped in place";
}

TEST_F(SpacedTextTest, CurvedTextPutsItsGlyphsOnTheCircle)
{
    auto* curved = MakeText<CurvedText>("AB", engine::TextAnchor::UpperLeft);
    curved->radius = 50.0f;
    curved->SetVerticesDirty();
    Step();
    const auto& vertices = curved->GetMesh().GetVertices();
    ASSERT_EQ(vertices.size(), 8u);
    // Tops are 20 above the rectangle's origin, bottoms 10: 70 and 60 from the circle's centre.
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        // The first two vertices of a quad are its top and the last two its bottom. With a radius
        // of 50 that gives 50 + 20 = 70 and 50 + 10 = 60.
        const float distance = glm::length(engine::Vector2(vertices[i].position));
        EXPECT_NEAR(distance, i % 4 < 2 ? 70.0f : 60.0f, 1e-3f) << "vertex " << i;
    }
}

TEST_F(SpacedTextTest, LetterSpacingSkipsRichTextTags)
{
    auto* text = MakeText<engine::Text>("<b>AB</b>");
    auto* spacing = text->GetGameObject()->AddComponent<LetterSpacing>();
    spacing->useRichText = true;
    // A spacing of 100 at font size 10 gives 10 pixels a letter.
    spacing->SetSpacing(100.0f);
    Step();
    std::vector<engine::UIVertex> stream;
    text->GetMesh().GetUIVertexStream(stream);
    // The stream holds two triangles, so six vertices, for each of the nine characters, tags
    // included. Glyph 3 is A, 4 is B and 5 opens the closing tag. The tags take no width, so A
    // still starts at -100.
    ASSERT_EQ(stream.size(), 6u * 9u);
    EXPECT_FLOAT_EQ(stream[6 * 3].position.x, -100.0f) << "A stays";
    EXPECT_FLOAT_EQ(stream[6 * 4].position.x, -95.0f + 10.0f) << "B moves by 10";
    EXPECT_FLOAT_EQ(stream[6 * 5].position.x, -90.0f) << "the closing tag is not moved";
    // Two letters are 10 wide and the one gap between them adds 10, which doubles the width.
    EXPECT_FLOAT_EQ(spacing->GetPreferredWidth(), text->GetPreferredWidth() * 2.0f);
}

TEST_F(SpacedTextTest, LetterSpacingKeepsCentredAndWrappedLinesAligned)
{
    // Forty letters of 5 pixels fill the 200 exactly, so the second word fits only on a line of
    // its own.
    auto* text = MakeText<engine::Text>("AAAA " + std::string(40, 'A'), engine::TextAnchor::UpperCenter);
    text->GetGameObject()->AddComponent<LetterSpacing>()->SetSpacing(20.0f);  // 2 per letter
    Step();
    ASSERT_EQ(text->GetCachedTextGenerator().GetLineCount(), 2);
    std::vector<engine::UIVertex> stream;
    text->GetMesh().GetUIVertexStream(stream);
    // The first line (the space it wrapped at is its break) is 20 wide from -10: its letters spread
    // by 2 around the centre, 3 × 2 / 2 = 3 to each side.
    EXPECT_FLOAT_EQ(stream[0].position.x, -13.0f);
    EXPECT_FLOAT_EQ(stream[6 * 3].position.x, 5.0f + 3.0f);
}

TEST_F(SpacedTextTest, LetterSpacingWithoutATextWarnsAndATruncatedTextIsLeftAsBuilt)
{
    auto* spacing = engine::GameObject::Create("Alone")->AddComponent<LetterSpacing>();
    engine::VertexHelper mesh;
    LogCapture log;
    // Called directly, as an object without a text has no mesh build that would call it.
    spacing->ModifyMesh(mesh);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LetterSpacing: Missing Text component"))
        << log.Describe();

    auto* text = MakeText<engine::Text>("AB\nCD\nEF\nGH\nIJ");  // five lines, four fit in 40
    text->GetGameObject()->AddComponent<LetterSpacing>()->SetSpacing(100.0f);
    Step();
    const std::vector<float> line{-100.0f, -95.0f, -90.0f};
    std::vector<float> unspaced;
    for (int i = 0; i < 4; ++i)
        unspaced.insert(unspaced.end(), line.begin(), line.end());
    // Each of the four lines has two letters and its break. All stay where the text put them,
    // although a spacing of 100 would move the second letter from -95 to -85.
    EXPECT_EQ(GlyphLefts(*text), unspaced);
}

}  // namespace
