/*
 * Offers a button as a menu row and passes its clicks to OnClickButton while the row is enabled.
 * An enable that finds no widget subscribes to nothing.
 */
#include "ui/options/AddOptionsButton.h"

namespace holms
{
void AddOptionsButton::OnEnable()
{
    if (MenuButton* row = button.Get(); row && row->button())
    {
        row->button()->onClick.Add(this, &AddOptionsButton::HandleClick);
        // Remembers the very widget subscribed to, so OnDisable removes the handler from it even
        // if `button` refers to another by then.
        listenedTo.Reset(row->button());
    }
}

void AddOptionsButton::OnDisable()
{
    if (engine::Button* widget = listenedTo.Get())
        widget->onClick.Remove(this, &AddOptionsButton::HandleClick);
    listenedTo.Reset();
}

engine::Selectable* AddOptionsButton::AddToMenu(engine::Transform* container)
{
    MenuButton* made = Remake(button, buttonBlueprint, container, title);
    return made ? made->button() : nullptr;
}

engine::GameObject* AddOptionsButton::ButtonObject() const
{
    MenuButton* made = button.Get();
    return made ? made->GetGameObject() : nullptr;
}

engine::Selectable* AddOptionsButton::GetSelectable()
{
    MenuButton* made = button.Get();
    return made ? made->button() : nullptr;
}

}  // namespace holms
