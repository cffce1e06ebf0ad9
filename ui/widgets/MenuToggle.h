#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "ui/hud/UINamedColour.h"
#include "ui/localisation/LocalisedUIText.h"

namespace holms
{
/// A menu row that cycles through its options on each click; the chosen option's graphics show as on.
class MenuToggle : public engine::Behaviour
{
public:
    struct OptionData
    {
        template <class V>
        void Fields(V& v)
        {
            v("label", label);
            v("graphics", graphics);
            v("playSound", playSound);
            v("playRumbleOn", playRumbleOn);
        }

        engine::Ref<LocalisedUIText> label;
        std::vector<engine::Ref<UINamedSelectionToggleColour>> graphics;
        /// A sound group played when the option is chosen; empty for none.
        std::string playSound;
        /// The menu toggle-on rumble rather than the toggle-off one.
        bool playRumbleOn = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Found on the row's object on first use and kept.
    engine::Button* button();
    /// Shows an option as chosen without raising `OnToggleValueChanged`, sound or rumble.
    void ForceSelection(int index) { UpdateSelection(index); }
    void UpdateSelection(int index);

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("subtitle", subtitle);
        v("iconForNonKeyboard_left", iconForNonKeyboard_left);
        v("iconForNonKeyboard_right", iconForNonKeyboard_right);
        v("options", options);
        v("selected", selected);
        v("_button", _button);
    }

    /// The new index, after a click.
    engine::Event<int> OnToggleValueChanged;

    engine::Ref<LocalisedUIText> label;
    engine::Ref<LocalisedUIText> subtitle;
    engine::Ref<engine::GameObject> iconForNonKeyboard_left;
    engine::Ref<engine::GameObject> iconForNonKeyboard_right;
    std::vector<OptionData> options;
    int32_t selected = 0;
    engine::Ref<engine::Button> _button;

private:
    void OnClick();
};

}  // namespace holms
