/*
 * Adds sounds, focus handling and back-button behaviour to a dropdown. PlayedCloseSound ties the
 * list handlers together: opening clears it, and whichever comes first of a value change or the
 * hiding sets it, so one opening gives one closing sound. OnDestroy must undo what Awake adds,
 * because the input module's cancel event is static and not tied to this object's life.
 */
#include "ui/DropdownWithSelection.h"

#include <algorithm>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/PanelBackButton.h"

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
    engine::StandaloneInputModule::onCancel.Remove(this, &DropdownWithSelection::OnUICancel);
}

void DropdownWithSelection::OnListShown()
{
    engine::SoundBank::PlaySoundAndForget(OpenDropdownSound, 1.0f);
    PlayedCloseSound = false;
    // The list's items take the selection while it is open.
    SetInteractable(false);
}

void DropdownWithSelection::HandleValueChanged(int /*value*/)
{
    // Once the list has hidden the flag stays set, so a value changed from code while it is closed
    // makes no sound.
    if (PlayedCloseSound)
        return;
    engine::SoundBank::PlaySoundAndForget(SelectDropdownSound, 1.0f);
    PlayedCloseSound = true;
}

void DropdownWithSelection::OnListHidden()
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
        if (dynamic_cast<ISelectableAccessor*>(widget))
            widget->SetInteractable(false);
    }
    SetInteractable(true);
}

void DropdownWithSelection::OnUICancel(engine::GameObject* target)
{
    // The module has closed the list already.
    if (target != GetGameObject())
        return;
    if (PanelBackButton* back = BackButton())
        back->OnCancel();
}

// Searches on first need and keeps the result; when nothing was found, the next call searches
// again.
PanelBackButton* DropdownWithSelection::BackButton()
{
    if (!backButtonAction)
        backButtonAction.Reset(GetGameObject()->GetComponentInParent<PanelBackButton>());
    return backButtonAction.Get();
}

// Moves the scroll position only as far as needed to bring the item into view, with 0 at the
// bottom of the content. For content 200, view 100, item 20 and itemBottom 60, p is 3 and k is
// 0.2, which allows 0 to 0.6: a current of 1 becomes 0.6, while 0.5 stays.
float DropdownWithSelection::ScrollPositionToShow(float contentHeight, float viewHeight, float itemHeight,
                                                  float itemBottom, float current)
{
    // Equal heights would make k divide by zero, and there is nothing to scroll anyway.
    if (contentHeight <= viewHeight || itemHeight <= 0.0f)
        return current;
    const float p = itemBottom / itemHeight;
    const float k = 1.0f / (contentHeight / itemHeight - viewHeight / itemHeight);
    const float low = std::clamp(k * std::max(0.0f, p - (viewHeight / itemHeight - 1.0f)), 0.0f, 1.0f);
    const float high = std::clamp(k * p, 0.0f, 1.0f);
    return std::clamp(current, low, high);
}

}  // namespace holms
