#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
/// The language menu: one option per enabled language, each named in its own language. Choosing one
/// switches to it and, when the switch succeeds, stores it as the player's choice.
class UILanguageDropdown : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("dropdown", dropdown);
        v("localisation", localisation);
    }

    void Start() override;

    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<Localisation> localisation;

private:
    void HandleValueChanged(int index);
};

}  // namespace holms
