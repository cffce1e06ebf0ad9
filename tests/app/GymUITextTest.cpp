// The text and localisation gym: a text bent round a circle, a spaced hint whose placeholder character
// is cut out and covered by an icon, localised labels in upper and lower case (one that flows its line
// breaks as spaces in landscape and keeps them in portrait, its box sized by its lines), a picture by
// language and the language menu, played as `holms run --scene Gym_UIText` plays them: the device turns to
// portrait after a second.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/math/VectorMath.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtils.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/text/CurvedText.h"
#include "ui/text/InlineTextImage.h"
#include "ui/text/SpacedTextWithIcon.h"

namespace holms
{
namespace
{
using engine::Vector3;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_UIText";

TEST(GymUIText, TheGymPlaysItsScriptCleanly)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 120));
}

class GymUITextInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        PlayTo(5);
    }

    static float Distance(const Vector3& p) { return std::hypot(p.x, p.y); }
};

// Each glyph's top corners lie on one circle round the text's origin and its bottom corners on another a
// glyph's height (the font size) inside it; the glyphs follow each other round the circle.
TEST_F(GymUITextInPlay, TheCurvedTextIsBentRoundACircle)
{
    const std::vector<engine::UIVertex>& vertices = Find<CurvedText>("Page/Arc")->GetMesh().GetVertices();
    ASSERT_EQ(vertices.size(), 4u * 6u) << "a quad for each letter of \"Around\"";
    const float outer = Distance(vertices[0].position);
    float previousAngle = 0.0f;
    for (size_t glyph = 0; glyph < 6; ++glyph)
    {
        SCOPED_TRACE(glyph);
        const engine::UIVertex* quad = &vertices[glyph * 4];
        EXPECT_NEAR(Distance(quad[0].position), outer, 1e-2f);
        EXPECT_NEAR(Distance(quad[1].position), outer, 1e-2f);
        EXPECT_NEAR(Distance(quad[2].position), outer - 20.0f, 1e-2f);
        EXPECT_NEAR(Distance(quad[3].position), outer - 20.0f, 1e-2f);
        const float angle = std::atan2(quad[0].position.x, quad[0].position.y);
        if (glyph > 0)
        {
            EXPECT_NE(angle, previousAngle);
        }
        // The next glyph starts where this one ends.
        if (glyph + 1 < 6)
            ExpectNear(vertices[glyph * 4 + 4].position, quad[1].position, 1e-3f);
        previousAngle = angle;
    }
}

// "Press @ to jump": fifteen characters, fourteen drawn; the icon covers the placeholder's rectangle grown
// by two on each side and widened to the square picture's shape.
TEST_F(GymUITextInPlay, TheHintsPlaceholderIsCutOutAndCoveredByItsIcon)
{
    const SpacedTextWithIcon* hint = Find<SpacedTextWithIcon>("Page/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetMesh().GetCurrentVertCount(), 4 * 14);
    ASSERT_EQ(hint->quad.size(), 4u);
    const Vector3 topLeft = hint->quad[0];
    const Vector3 bottomRight = hint->quad[2];
    const float height = topLeft.y - bottomRight.y + 4.0f;
    const std::vector<engine::UIVertex>& icon =
        Find<InlineTextImage>("Page/Hint/Hint_Icon")->GetMesh().GetVertices();
    ASSERT_EQ(icon.size(), 4u);
    const Vector3 lowerLeft(topLeft.x - 2.0f, bottomRight.y - 2.0f, 0.0f);
    ExpectNear(icon[0].position, lowerLeft);
    ExpectNear(icon[1].position, lowerLeft + Vector3(0.0f, height, 0.0f));
    ExpectNear(icon[2].position, lowerLeft + Vector3(height, height, 0.0f));
    ExpectNear(icon[3].position, lowerLeft + Vector3(height, 0.0f, 0.0f));
}

TEST_F(GymUITextInPlay, TheLabelsShowTheirKeysInTheLanguageInUse)
{
    EXPECT_EQ(Find<engine::Text>("Page/Exit")->GetText(), "EXIT HOLM");
    EXPECT_EQ(Find<engine::Text>("Page/Tier")->GetText(), "high");
    EXPECT_EQ(Find<engine::Image>("Page/Flag")->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Gym/UI/FlagEnglish"));
    const std::vector<engine::Dropdown::OptionData>& languages =
        Find<engine::Dropdown>("Page/Language")->GetOptions();
    ASSERT_EQ(languages.size(), 2u) << "the shipped enabled languages, each by its own name";
    EXPECT_EQ(languages[0].text, "English");
    EXPECT_EQ(languages[1].text, "Français");
}

// In landscape the lower-case label flows its line breaks as spaces; turned to portrait it keeps them.
// Its box is the base height and a line's height for each line break shown: none here.
TEST_F(GymUITextInPlay, TheLabelFlowsItsLinesInLandscapeOnly)
{
    const LocalisedUIText* tier = Find<LocalisedUIText>("Page/Tier");
    EXPECT_EQ(tier->ModifyCase(), StringUtils::ModifyCase::LowerCase_ReplaceNewLinesWithSpaces);
    EXPECT_EQ(Find<engine::LayoutElement>("Page/Tier")->preferredHeight, 80.0f);
    PlayTo(70);
    EXPECT_EQ(tier->ModifyCase(), StringUtils::ModifyCase::LowerCase);
    EXPECT_EQ(Find<engine::Text>("Page/Tier")->GetText(), "high");
    EXPECT_EQ(Find<engine::LayoutElement>("Page/Tier")->preferredHeight, 80.0f);
}

}  // namespace
}  // namespace holms
