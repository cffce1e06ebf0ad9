#include "ui/text/LetterSpacing.h"

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/VertexHelper.h"

namespace holms
{
namespace
{
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}
}  // namespace

engine::Text* LetterSpacing::GetText()
{
    if (!m_text.Get())
        m_text = GetComponent<engine::Text>();
    return m_text.Get();
}

void LetterSpacing::SetSpacing(float value)
{
    if (m_spacing == value)
        return;
    m_spacing = value;
    if (engine::Text* text = GetText())
        text->SetVerticesDirty();
}

void LetterSpacing::ModifyMesh(engine::VertexHelper& mesh)
{
    if (!IsActiveAndEnabled())
        return;
    engine::Text* text = GetText();
    if (!text)
    {
        engine::LogWarning("LetterSpacing: Missing Text component");
        return;
    }
    std::vector<engine::UIVertex> stream;
    mesh.GetUIVertexStream(stream);

    // The text as the generator broke it into lines: a break goes in at each line's first character and
    // the character before it goes (an explicit break, or the space a line wrapped at), which is to say
    // that character becomes the break.
    std::string broken = text->text;
    const std::vector<engine::UILineInfo>& generated = text->GetCachedTextGenerator().GetLines();
    for (size_t line = generated.size(); line-- > 1;)
    {
        const size_t at = static_cast<size_t>(generated[line].startCharIdx);
        if (at > 0 && at <= broken.size())
            broken[at - 1] = '\n';
    }

    const float letterOffset = m_spacing * static_cast<float>(text->fontSize) / 100.0f;
    const bool rich = useRichText && text->supportRichText;
    const float alignment = engine::HorizontalPivotOf(text->alignment);
    static const std::regex tags(SupportedTagRegexPattersn);

    size_t glyph = 0;
    for (const std::string& line : SplitLines(broken))
    {
        std::vector<std::pair<size_t, size_t>> matches;  // start, length
        size_t visible = line.size();
        if (rich)
        {
            for (auto it = std::sregex_iterator(line.begin(), line.end(), tags); it != std::sregex_iterator();
                 ++it)
            {
                matches.emplace_back(static_cast<size_t>(it->position()), static_cast<size_t>(it->length()));
                visible -= static_cast<size_t>(it->length());
            }
        }
        const float lineShift = (static_cast<float>(visible) - 1.0f) * letterOffset * alignment;
        size_t match = 0;
        size_t shown = 0;
        for (size_t c = 0; c < line.size(); ++c)
        {
            if (rich && match < matches.size() && matches[match].first == c)
            {
                // The generator made vertices for the tag's characters too.
                c += matches[match].second - 1;
                glyph += matches[match].second;
                ++match;
                continue;
            }
            if (6 * glyph + 5 >= stream.size())
            {
                // A truncated text: the rest has no glyphs, and the mesh is left as the text built it.
                return;
            }
            const engine::Vector3 offset{letterOffset * static_cast<float>(shown) - lineShift, 0.0f, 0.0f};
            for (size_t corner = 0; corner < 6; ++corner)
                stream[6 * glyph + corner].position += offset;
            ++shown;
            ++glyph;
        }
        ++glyph;  // the line break has vertices too
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
}

float LetterSpacing::GetPreferredWidth()
{
    engine::Text* text = GetText();
    return text ? text->GetPreferredWidth() * (1.0f + m_spacing / 100.0f) : 0.0f;
}

float LetterSpacing::GetPreferredHeight()
{
    engine::Text* text = GetText();
    return text ? text->GetPreferredHeight() : 0.0f;
}

}  // namespace holms
