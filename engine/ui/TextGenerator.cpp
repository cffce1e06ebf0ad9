/*
 * Lays text out with one fixed advance per char and turns it into quads. Populate breaks the text
 * into lines, searches for a size when best fit is on, drops lines below the rectangle and places
 * the rest around the pivot, in scaled pixels with y pointing up. The preferred-size queries run
 * Populate themselves, so they replace the results of any earlier call on the same generator.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine
{
namespace
{
// Lines within this many generator pixels of the room they need still fit.
constexpr float kFitTolerance = 1e-3f;

/// The length of the rich-text tag starting at `at`, 0 when none starts there.
size_t TagLengthAt(std::string_view text, size_t at)
{
    if (text[at] != '<')
        return 0;
    static constexpr std::array<std::string_view, 7> kPlain{"<b>",     "</b>",     "<i>",        "</i>",
                                                            "</size>", "</color>", "</material>"};
    const std::string_view rest = text.substr(at);
    for (std::string_view tag : kPlain)
    {
        if (rest.starts_with(tag))
            return tag.size();
    }
    // These tags run to the next '>': "<size=20>" gives 9. Without a '>' the text is not a tag and
    // takes up room like any other.
    static constexpr std::array<std::string_view, 3> kValued{"<size=", "<color=", "<material="};
    for (std::string_view tag : kValued)
    {
        if (!rest.starts_with(tag))
            continue;
        const size_t close = rest.find('>', tag.size());
        if (close != std::string_view::npos)
            return close + 1;
    }
    return 0;
}

struct Line
{
    size_t start = 0;
    size_t end = 0;  // one past its last character
    float width = 0.0f;
};

// advance has one entry per char of the text, with 0 for tags and line breaks, so indexes into the
// text stay valid for it. lines follow each other without gaps and hold at least one entry, even
// for an empty text.
struct Layout
{
    std::vector<float> advance;
    std::vector<Line> lines;
};

// Breaks greedily at the last space that came before the overflow; a wrapWidth of 0 or less turns
// wrapping off. With advance 10 and wrapWidth 40, "ab cd" reaches 50 at the 'd', so it breaks into
// "ab " with width 20 and "cd" with width 20.
Layout Break(std::string_view text, bool richText, float characterAdvance, float wrapWidth)
{
    Layout layout;
    layout.advance.assign(text.size(), characterAdvance);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n')
            layout.advance[i] = 0.0f;
        else if (const size_t tag = richText ? TagLengthAt(text, i) : 0; tag > 0)
        {
            std::fill_n(layout.advance.begin() + static_cast<std::ptrdiff_t>(i), tag, 0.0f);
            // The loop's own ++i takes the last step past the tag.
            i += tag - 1;
        }
    }
    size_t start = 0;
    while (true)
    {
        Line line{start, text.size(), 0.0f};
        float pen = 0.0f;
        size_t lastSpace = std::string_view::npos;
        float widthBeforeSpace = 0.0f;
        for (size_t i = start; i < text.size(); ++i)
        {
            if (text[i] == '\n')
            {
                // The break char belongs to the line it ends, so the next start is always further
                // on and the loop finishes.
                line.end = i + 1;
                break;
            }
            const float advance = layout.advance[i];
            // Zero-width chars never cause a break, and a word with no space before it on its line
            // runs past the width instead of being split.
            if (wrapWidth > 0.0f && advance > 0.0f && pen + advance > wrapWidth + kFitTolerance &&
                lastSpace != std::string_view::npos)
            {
                // The space the line breaks at stays at its end and takes no room there.
                line.end = lastSpace + 1;
                pen = widthBeforeSpace;
                break;
            }
            if (text[i] == ' ')
            {
                lastSpace = i;
                widthBeforeSpace = pen;
            }
            pen += advance;
        }
        line.width = pen;
        layout.lines.push_back(line);
        if (line.end >= text.size())
        {
            // A text ending in a line break ends with an empty line.
            if (!text.empty() && text.back() == '\n' && line.end == text.size())
                layout.lines.push_back(Line{text.size(), text.size(), 0.0f});
            break;
        }
        start = line.end;
    }
    return layout;
}

// A height or width of 0 or less sets no limit in that direction. A single word wider than the
// room makes the size fail, since Break does not split it.
bool Fits(const Layout& layout, float lineHeight, float width, float height)
{
    if (height > 0.0f && static_cast<float>(layout.lines.size()) * lineHeight > height + kFitTolerance)
        return false;
    if (width <= 0.0f)
        return true;
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const Line& line) { return line.width <= width + kFitTolerance; });
}
}  // namespace

float HorizontalPivotOf(TextAnchor anchor)
{
    // Relies on anchor values running in rows of three: the remainder is the column and, in
    // Populate, the quotient is the row. Value 5 is column 2 (1.0) in row 1, the middle one.
    switch (static_cast<int>(anchor) % 3)
    {
        case 1:
            return 0.5f;
        case 2:
            return 1.0f;
        default:
            return 0.0f;
    }
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings)
{
    ++populateCount;
    // Cleared before the font check, so a failed call leaves empty results and not those of the
    // previous text.
    Invalidate();
    if (!settings.font)
        return false;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    const float width = settings.generationExtents.x * scale;
    const float height = settings.generationExtents.y * scale;
    const float wrapWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0.0f;

    int size = std::max(0, settings.fontSize);
    Layout layout;
    const auto layOut = [&](int fontSize)
    {
        layout = Break(text, settings.richText,
                       static_cast<float>(fontSize) * scale * settings.font->characterWidth, wrapWidth);
    };
    if (settings.resizeTextForBestFit)
    {
        // Each size tried is a layout of the whole text: from the largest a text's fields may hold, at most.
        constexpr int kLargestTried = 1000;
        const int smallest = std::clamp(settings.resizeTextMinSize, 0, kLargestTried);
        // The smallest size wins over a lower maximum: with minimum 20 and maximum 10, only 20 is
        // tried.
        size = std::max(smallest, std::min(settings.resizeTextMaxSize, kLargestTried));
        for (;; --size)
        {
            layOut(size);
            const float lineHeight = static_cast<float>(size) * scale * settings.lineSpacing;
            // The smallest size is kept even when it does not fit. With scale and spacing 1, two
            // lines in height 30 fail at 16 (32) and stop at 15. The layout of the last size tried
            // is the one used below.
            if (size <= smallest || Fits(layout, lineHeight, width, height))
                break;
        }
    }
    else
        layOut(size);
    fontSizeUsedForBestFit = size;

    const float glyphHeight = static_cast<float>(size) * scale;
    const float lineHeight = glyphHeight * settings.lineSpacing;
    size_t shown = layout.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && height > 0.0f)
    {
        // Only whole lines are shown: height 50 with lineHeight 16 shows three (48), as a fourth
        // would need 64.
        shown = 0;
        while (shown < layout.lines.size() &&
               static_cast<float>(shown + 1) * lineHeight <= height + kFitTolerance)
            ++shown;
    }
    const float total = static_cast<float>(shown) * lineHeight;
    // The pivot is the origin: width 100 with pivot.x 0.5 puts the left edge at -50.
    const float left = -settings.pivot.x * width;
    const float top = (1.0f - settings.pivot.y) * height;
    const int row = static_cast<int>(settings.textAnchor) / 3;
    // With top 20, height 40 and total 32, the first line starts at 20 for the upper row, 16 for
    // the middle and 12 for the lower.
    const float firstTop = row == 0 ? top : row == 1 ? top - (height - total) * 0.5f : top - height + total;
    const float pivotX = HorizontalPivotOf(settings.textAnchor);

    const auto addQuad = [this, &settings](float x0, float x1, float y0, float y1)
    {
        const std::array<Vector2, 4> corners{Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1},
                                             Vector2{x0, y1}};
        const std::array<Vector2, 4> uvs{Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}};
        for (size_t c = 0; c < 4; ++c)
            verts.push_back(UIVertex{Vector3{corners[c], 0.0f}, settings.color, uvs[c]});
    };
    // Both pens outlive the loop because the closing quad goes where the last shown line ended, or
    // at the start position when no line is shown.
    float penX = left;
    float penTop = firstTop;
    for (size_t l = 0; l < shown; ++l)
    {
        const Line& line = layout.lines[l];
        penTop = firstTop - static_cast<float>(l) * lineHeight;
        lines.push_back(UILineInfo{static_cast<int>(line.start), penTop, lineHeight});
        // Each line is aligned by its own width: 60 in a width of 100, centred, starts 20 right of
        // the left edge.
        penX = left + pivotX * (width - line.width);
        for (size_t i = line.start; i < line.end; ++i)
        {
            // Tags and line breaks get quads of zero width, so quad i always belongs to char i of
            // the text.
            addQuad(penX, penX + layout.advance[i], penTop, penTop - glyphHeight);
            penX += layout.advance[i];
        }
    }
    // When lines were cut, the count stops at the first hidden line's start. The extra one is the
    // closing quad, so verts holds four entries per counted character.
    const size_t laidOut = shown == layout.lines.size() ? text.size() : layout.lines[shown].start;
    addQuad(penX, penX, penTop, penTop - glyphHeight);
    characterCount = static_cast<int>(laidOut) + 1;
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings)
{
    TextGenerationSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    if (!Populate(text, unwrapped))
        return 0.0f;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    const float advance = static_cast<float>(fontSizeUsedForBestFit) * scale * settings.font->characterWidth;
    float widest = 0.0f;
    // Populate stores no line widths, so the text is broken again at the size it chose. This also
    // measures lines that truncation hid.
    for (const Line& line : Break(text, settings.richText, advance, 0.0f).lines)
        widest = std::max(widest, line.width);
    return widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings)
{
    if (!Populate(text, settings))
        return 0.0f;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    // Counts only the lines Populate kept, so a caller wanting the full height passes a zero
    // height extent. Three lines at size 14, scale 2 and spacing 1 give 84.
    return static_cast<float>(lines.size()) * static_cast<float>(fontSizeUsedForBestFit) * scale *
           settings.lineSpacing;
}

void TextGenerator::Invalidate()
{
    verts.clear();
    lines.clear();
    characterCount = 0;
    fontSizeUsedForBestFit = 0;
}

}  // namespace engine
