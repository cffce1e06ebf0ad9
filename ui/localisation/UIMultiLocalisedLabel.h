#pragma once

#include <vector>

#include "ui/localisation/UILocalisedLabel.h"

namespace holms
{
/// Several localised labels filled from the same parameters.
struct UIMultiLocalisedLabel
{
    template <class V>
    void Fields(V& v)
    {
        v("formatlabels", formatlabels);
    }

    void SetText(const FormatParameters& parameters);
    void Hide();
    /// Activates or deactivates the scene object of every present label.
    void SetActive(bool active);

    std::vector<UILocalisedLabel> formatlabels;
};

}  // namespace holms
