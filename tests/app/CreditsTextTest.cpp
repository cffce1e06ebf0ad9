/*
 * Loads the shipped Outro_Road scene and measures letter spacing in the generated glyph geometry,
 * not in the components' settings. The title is read from its mesh's vertices, four to a glyph,
 * and the thanks line from its UI vertex stream, six to a glyph.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/SceneQueries.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/text/LetterSpacing.h"
#include "ui/text/SpacedText.h"

namespace holms
{
namespace
{
class CreditsText : public EngineTest
{
};

// Takes the x of each quad's first vertex, so four vertices give one entry; the bound i + 3 passes
// over an incomplete quad at the end.
std::vector<float> GlyphLefts(const engine::Graphic& graphic)
{
    std::vector<float> lefts;
    const auto& vertices = graphic.GetMesh().GetVertices();
    for (size_t i = 0; i + 3 < vertices.size(); i += 4)
        lefts.push_back(vertices[i].position.x);
    return lefts;
}

// The shipped credits title is a spaced text and the thanks line carries letter spacing: in play their
// glyphs are laid out with the extra room between the letters.
TEST_F(CreditsText, TheShippedCreditsSpaceTheirLetters)
{
    app::RegisterGameTypes();
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Outro_Road", engine::LoadSceneMode::Additive));
    Step(2);
    SpacedText* title = engine::FindObjectOfType<SpacedText>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "The team");
    const std::vector<float> lefts = GlyphLefts(*title);
    // The space has a quad too: "The team" gives 8 entries, so neighbours here are neighbours in
    // the text.
    ASSERT_EQ(lefts.size(), title->GetText().size());
    for (size_t i = 1; i < lefts.size(); ++i)
        EXPECT_FLOAT_EQ(lefts[i] - lefts[i - 1], 16.0f + 8.0f) << "a glyph of size 32 and 8 more";

    LetterSpacing* spacing = engine::FindObjectOfType<LetterSpacing>();
    ASSERT_NE(spacing, nullptr);
    auto* thanks = spacing->GetGameObject()->GetComponent<engine::Text>();
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->GetText(), "Thank you for playing");
    std::vector<engine::UIVertex> stream;
    thanks->GetMesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6 * thanks->GetText().size());
    // Index 6 is the second glyph's first vertex; 10 plus a quarter of 20 makes 15.
    EXPECT_FLOAT_EQ(stream[6].position.x - stream[0].position.x, 10.0f + 5.0f) << "a quarter of size 20 more";
}

}  // namespace
}  // namespace holms
