#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/text/FormatParameters.h"

namespace holms
{
/// A label filled from a localised format string. Tags are stripped after the parameters are put in,
/// so tags inside the parameters go too. Without a label nothing happens.
struct UILocalisedLabel
{
    template <class V>
    void Fields(V& v)
    {
        v("formatString", formatString);
        v("label", label);
        v("stripRichText", stripRichText);
    }

    void SetText(const FormatParameters& parameters);
    void SetRawText(const std::string& value);
    void Hide() { SetRawText({}); }

    LocalisedString formatString;
    engine::Ref<engine::Text> label;
    bool stripRichText = false;
};

}  // namespace holms
