/*
 * Builds a toggle row from its blueprint, labels its options and passes the widget's changes to
 * `OnToggleChanged`. Concrete rows call `ListenToToggle` and `StopListeningToToggle` as a pair.
 */
#include "ui/options/AddOptionsToggle.h"

#include <algorithm>

namespace holms
{
engine::Selectable* AddOptionsToggle::AddToMenu(engine::Transform* container)
{
    MenuToggle* made = Remake(toggle, toggleBlueprint, container, title);
    if (!made)
        return nullptr;
    // Surplus labels on either side are left alone.
    const size_t count = std::min(options.size(), made->options.size());
    for (size_t i = 0; i < count; ++i)
        SetLabel(made->options[i].label.Get(), options[i]);
    return made->button();
}

engine::Selectable* AddOptionsToggle::GetSelectable()
{
    MenuToggle* made = toggle.Get();
    return made ? made->button() : nullptr;
}

void AddOptionsToggle::ShowOption(int index)
{
    if (MenuToggle* made = toggle.Get())
        made->ForceSelection(index);
}

void AddOptionsToggle::ListenToToggle()
{
    if (MenuToggle* made = toggle.Get())
    {
        made->OnToggleValueChanged.Add(this, &AddOptionsToggle::HandleToggle);
        // Kept apart from `toggle`, which may point to another widget by the time the row
        // unsubscribes; the handler must come off the one it was added to.
        listenedTo.Reset(made);
    }
}

void AddOptionsToggle::StopListeningToToggle()
{
    if (MenuToggle* made = listenedTo.Get())
        made->OnToggleValueChanged.Remove(this, &AddOptionsToggle::HandleToggle);
    listenedTo.Reset();
}

}  // namespace holms
