#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Text.h"

namespace holms
{
/// Spaces the letters of the ordinary text beside it by rewriting its mesh, keeping each line aligned;
/// rich-text tags take no letter space. As a layout element it reports the wider preferred width.
class LetterSpacing : public engine::Behaviour, public engine::IMeshModifier, public engine::ILayoutElement
{
public:
    void ModifyMesh(engine::VertexHelper& mesh) override;

    /// In hundredths of the font size; a new value rebuilds the text's vertices.
    float GetSpacing() const { return m_spacing; }
    void SetSpacing(float value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() override { return 0.0f; }
    float GetPreferredWidth() override;
    float GetFlexibleWidth() override { return -1.0f; }
    float GetMinHeight() override { return 0.0f; }
    float GetPreferredHeight() override;
    float GetFlexibleHeight() override { return -1.0f; }
    int GetLayoutPriority() override { return -1; }

    template <class V>
    void Fields(V& v)
    {
        v("useRichText", useRichText);
        v("m_spacing", m_spacing);
    }

    /// The rich-text tags that take no letter space.
    static constexpr const char* SupportedTagRegexPattersn =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    bool useRichText = false;
    float m_spacing = 0.0f;

private:
    /// The text on the same object, looked up once.
    engine::Text* GetText();

    engine::Ref<engine::Text> m_text;
};

}  // namespace holms
