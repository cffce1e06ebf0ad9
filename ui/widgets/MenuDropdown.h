#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "ui/localisation/LocalisedUIText.h"

namespace holms
{
/// A menu row with a localised label and a dropdown (the first one below the row when none is set).
/// A clear hit box on the dropdown spans the whole row, so a tap anywhere on the row opens the list.
class MenuDropdown : public engine::Behaviour
{
public:
    /// Found on first use and kept; may be null.
    engine::Dropdown* dropdown();

    /// Caches the row's rectangles and the dropdown's, and makes the hit box below the dropdown.
    void EnsureCreated();
    /// Sizes the hit box to the row's widest and tallest rectangles, around the dropdown.
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("_dropdown", _dropdown);
        v("localRectTransforms", localRectTransforms);
        v("dropdownRectTransform", dropdownRectTransform);
        v("dropdownHitBoxTransform", dropdownHitBoxTransform);
    }

    engine::Ref<LocalisedUIText> label;
    engine::Ref<engine::Dropdown> _dropdown;
    std::vector<engine::Ref<engine::RectTransform>> localRectTransforms;
    engine::Ref<engine::RectTransform> dropdownRectTransform;
    engine::Ref<engine::RectTransform> dropdownHitBoxTransform;
};

}  // namespace holms
