/*
 * Hands each call on to a list of format labels in order, so one set of parameters fills several
 * widgets, each through its own format string. Writing a colour reaches all the labels, but
 * reading it back asks just the first, whatever colours the others have.
 */
#pragma once

#include <vector>

#include "ui/text/UIFormatLabel.h"

namespace holms
{
/// Several format labels filled from the same parameters.
struct UIFormatMultiLabel
{
    template <class V>
    void Fields(V& v)
    {
        v("formatlabels", formatlabels);
    }

    /// The first label's colour; white without labels.
    engine::Color color() const
    {
        return formatlabels.empty() ? engine::Color::White() : formatlabels[0].color();
    }
    void color(const engine::Color& value)
    {
        for (UIFormatLabel& label : formatlabels)
            label.color(value);
    }
    void SetText(const FormatParameters& parameters)
    {
        for (UIFormatLabel& label : formatlabels)
            label.SetText(parameters);
    }
    void Hide()
    {
        for (UIFormatLabel& label : formatlabels)
            label.Hide();
    }
    void ApplyCase(StringUtils::ModifyCase modifyCase)
    {
        // Each entry without a widget logs its own warning.
        for (UIFormatLabel& label : formatlabels)
            label.ApplyCase(modifyCase);
    }

    std::vector<UIFormatLabel> formatlabels;
};

}  // namespace holms
