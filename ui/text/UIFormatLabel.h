#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtils.h"
#include "ui/text/FormatParameters.h"

namespace holms
{
/// A label filled from a fixed (not localised) format string. Without a label every operation does
/// nothing, except `ApplyCase`, which warns.
struct UIFormatLabel
{
    template <class V>
    void Fields(V& v)
    {
        v("formatString", formatString);
        v("label", label);
    }

    /// White without a label.
    engine::Color color() const;
    void color(const engine::Color& value);
    void SetText(const FormatParameters& parameters);
    void SetRawText(const std::string& value);
    void Hide();
    /// Lowers or raises the label's current text; the other modes change nothing.
    void ApplyCase(StringUtils::ModifyCase modifyCase);

    std::string formatString;
    engine::Ref<engine::Text> label;
};

}  // namespace holms
