/*
 * Wraps the life of a dropdown list with sounds, scrolling and selection handling. While the list
 * is built, its scroll view is remembered and each item is hooked up to report when it is
 * selected, which then scrolls that item into view. Creating the blocker marks the list as open
 * and turns the dropdown itself off; destroying it turns the dropdown back on. One flag, shared by
 * the value handler and the blocker's removal, keeps the closing sound to one per opening.
 */
#include "ui/widgets/DropdownWithSelection.h"

#include <algorithm>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/PanelBackButton.h"

namespace holms
{
void DropdownWithSelection::Awake()
{
    onValueChanged.Add(this, &DropdownWithSelection::HandleValueChanged);
    engine::StandaloneInputModule::onCancel.Add(this, &DropdownWithSelection::OnUICancel);
}

void DropdownWithSelection::OnDestroy()
{
    onValueChanged.Remove(this, &DropdownWithSelection::HandleValueChanged);
    // The cancel event is static and outlives this dropdown, so the handler must be taken off here
    // or it would be called on a destroyed object.
    engine::StandaloneInputModule::onCancel.Remove(this, &DropdownWithSelection::OnUICancel);
}

engine::GameObject* DropdownWithSelection::CreateDropdownList()
{
    engine::GameObject* made = Dropdown::CreateDropdownList();
    // ScrollIntoView does nothing until this is set.
    currentScrollRect.Reset(made->GetComponent<engine::ScrollRect>());
    return made;
}

engine::Toggle* DropdownWithSelection::CreateItem(engine::Transform* content, int index)
{
    engine::Toggle* item = Dropdown::CreateItem(content, index);
    engine::GameObject* object = item->GetGameObject();
    auto* selection = object->GetComponent<DropdownSelection>();
    // An item that already carries the component keeps it, so it does not report through two of
    // them.
    if (!selection)
        selection = object->AddComponent<DropdownSelection>();
    selection->onSelectionChangedEvent.Add(this, &DropdownWithSelection::OnItemSelected);
    return item;
}

engine::GameObject* DropdownWithSelection::CreateBlocker()
{
    engine::SoundBank::PlaySoundAndForget(OpenDropdownSound, 1.0f);
    // Arms the closing sound: whichever of HandleValueChanged and DestroyBlocker runs first plays
    // its own sound and sets the flag, which silences the other.
    PlayedCloseSound = false;
    engine::GameObject* made = Dropdown::CreateBlocker();
    if (engine::EventSystem* system = engine::EventSystem::current())
    {
        if (engine::GameObject* selected = system->GetCurrentSelectedGameObject();
            selected && selected->GetComponent<DropdownSelection>())
            ScrollIntoView(selected);
    }
    // The list's items take the selection while it is open.
    SetInteractable(false);
    return made;
}

void DropdownWithSelection::OnItemSelected(DropdownSelection* item)
{
    engine::SoundBank::PlaySoundAndForget(ChangeSelectionSound, 1.0f);
    RefreshShownValue();
    ScrollIntoView(item->GetGameObject());
}

void DropdownWithSelection::ScrollIntoView(engine::GameObject* item)
{
    engine::ScrollRect* view = currentScrollRect.Get();
    if (!view || !view->content)
        return;
    const auto* viewRect = view->GetGameObject()->GetComponent<engine::RectTransform>();
    const auto* itemRect = item->GetComponent<engine::RectTransform>();
    if (!viewRect || !itemRect)
        return;
    view->verticalNormalizedPosition(ScrollPositionToShow(
        view->content->RectSize().y, viewRect->RectSize().y, itemRect->RectSize().y,
        itemRect->anchoredPosition.y + itemRect->RectPosition().y, view->verticalNormalizedPosition()));
}

void DropdownWithSelection::HandleValueChanged(int /*value*/)
{
    // The flag starts out true and is true again after a close, so a value changed while no list
    // is open makes no sound.
    if (PlayedCloseSound)
        return;
    engine::SoundBank::PlaySoundAndForget(SelectDropdownSound, 1.0f);
    PlayedCloseSound = true;
}

void DropdownWithSelection::DestroyBlocker(engine::GameObject* target)
{
    if (!PlayedCloseSound)
    {
        engine::SoundBank::PlaySoundAndForget(CloseDropdownSound, 1.0f);
        PlayedCloseSound = true;
    }
    // Every reporting widget below (the list's items, the dropdown itself) goes quiet, then the
    // dropdown takes input again.
    for (engine::Selectable* widget : GetGameObject()->GetComponentsInChildren<engine::Selectable>(true))
    {
        // The cast picks out the widgets that report their selection state; a plain selectable
        // keeps its setting.
        if (dynamic_cast<ISelectableAccessor*>(widget))
            widget->SetInteractable(false);
    }
    SetInteractable(true);
    Dropdown::DestroyBlocker(target);
}

void DropdownWithSelection::DestroyDropdownList(engine::GameObject* target)
{
    Dropdown::DestroyDropdownList(target);
    currentScrollRect.Reset(nullptr);
}

void DropdownWithSelection::OnUICancel(engine::GameObject* target)
{
    // The module has closed the list already.
    if (target != GetGameObject())
        return;
    if (PanelBackButton* back = BackButton())
        back->OnCancel();
}

PanelBackButton* DropdownWithSelection::BackButton()
{
    // A reference that is already set wins over the search; while none is found, each call
    // searches the parents again.
    if (!backButtonAction)
        backButtonAction.Reset(GetGameObject()->GetComponentInParent<PanelBackButton>());
    return backButtonAction.Get();
}

float DropdownWithSelection::ScrollPositionToShow(float contentHeight, float viewHeight, float itemHeight,
                                                  float itemBottom, float current)
{
    // Equal heights would make the divisor of k zero, and an item without height would itself be a
    // zero divisor.
    if (contentHeight <= viewHeight || itemHeight <= 0.0f)
        return current;
    // Measures in item heights: p is how many items lie below this one, and k is the scroll step
    // for one item. With content 200, view 100, item 20 and lower edge 60, p is 3 and k is 1 / (10
    // - 5) = 0.2.
    const float p = itemBottom / itemHeight;
    const float k = 1.0f / (contentHeight / itemHeight - viewHeight / itemHeight);
    // The lowest position that still shows the item's top edge, and below it the highest that
    // still shows its bottom edge. In the example low is 0 and high is 0.6, so a current position
    // of 1 moves to 0.6, while 0.3 stays, as the item is already in view.
    const float low = std::clamp(k * std::max(0.0f, p - (viewHeight / itemHeight - 1.0f)), 0.0f, 1.0f);
    const float high = std::clamp(k * p, 0.0f, 1.0f);
    return std::clamp(current, low, high);
}

}  // namespace holms
