#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "ui/LocalisedUIText.h"

namespace holms
{
/// A menu row with a localised label and a dropdown (the first one below the row when none is set).
class MenuDropdown : public engine::Behaviour
{
public:
    /// Found on first use and kept; may be null.
    engine::Dropdown* dropdown();

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("_dropdown", _dropdown);
    }

    engine::Ref<LocalisedUIText> label;
    engine::Ref<engine::Dropdown> _dropdown;
};

}  // namespace holms
