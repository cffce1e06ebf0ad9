#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UIVertex.h"

namespace engine
{
class Font;

/// Where a text sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor : int32_t
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

enum class HorizontalWrapMode : int32_t
{
    Wrap = 0,
    Overflow = 1,
};
ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow)

enum class VerticalWrapMode : int32_t
{
    Truncate = 0,
    Overflow = 1,
};
ENUM_NAMES(VerticalWrapMode, Truncate, Overflow)

/// 0 for the left column of anchors, 0.5 for the centre column, 1 for the right column.
float HorizontalPivotOf(TextAnchor anchor);

struct TextGenerationSettings
{
    const Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool richText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// The rectangle to lay out in, in UI units; 0 or less on an axis is unbounded on it.
    Vector2 generationExtents{0.0f, 0.0f};
    /// The rectangle's pivot (0..1 on each axis): where the layout's origin is.
    Vector2 pivot{0.5f, 0.5f};
    /// Generator pixels per UI unit (the text's pixels per unit).
    float scaleFactor = 1.0f;
    Color color = Color::White();
};

/// A line of a generated text: the index of its first character in the text string.
struct UILineInfo
{
    int startCharIdx = 0;
    /// Its top, and its height, in generator pixels.
    float topY = 0.0f;
    float height = 0.0f;
};

/// Lays out text as glyph quads, as the platform's text generator does, headless and exactly: every
/// character (rich-text tags and line breaks included) has a quad of four vertices, top-left,
/// top-right, bottom-right, bottom-left, in generator pixels; after the text comes one more quad for
/// the end of the text, which is not a character. Tags (`<b>`, `<i>`, `<size=..>`, `<color=..>`,
/// `<material=..>` and their ends), line breaks and characters of truncated lines have empty quads at
/// the pen position and take no room. Lines break at '\n' and, when wrapping, at the last space that
/// keeps the line inside the width (the space stays at the end of the line; a word wider than the
/// line stays whole). Without a font nothing is generated.
class TextGenerator
{
public:
    /// Lays out `text`; false (and nothing generated) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// The widest line of the text laid out without wrapping, in generator pixels.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    /// The lines' total height when laid out at the settings' width, in generator pixels.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    /// Forgets the last layout.
    void Invalidate();

    const std::vector<UIVertex>& GetVerts() const { return verts; }
    int GetVertexCount() const { return static_cast<int>(verts.size()); }
    const std::vector<UILineInfo>& GetLines() const { return lines; }
    int GetLineCount() const { return static_cast<int>(lines.size()); }
    /// The characters laid out, the end of the text included (the text's length + 1).
    int GetCharacterCount() const { return characterCount; }
    /// The font size the layout used: the best fit's when best fit is on, else the settings'.
    int GetFontSizeUsedForBestFit() const { return fontSizeUsedForBestFit; }
    /// How many times `Populate` laid a text out (for tests).
    int GetPopulateCount() const { return populateCount; }

private:
    std::vector<UIVertex> verts;
    std::vector<UILineInfo> lines;
    int characterCount = 0;
    int fontSizeUsedForBestFit = 0;
    int populateCount = 0;
};

}  // namespace engine
