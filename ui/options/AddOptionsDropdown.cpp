/*
 * Builds the dropdown, label and spacer rows of a menu and keeps them current while they are
 * enabled. A dropdown row fills its entries first and only then listens to its widget, so a call
 * to HandleOnValueChanged stands for a choice and not for a refill. Language and resolution events
 * lead back to PopulateDropdown, which concrete rows may override. The spacer row follows
 * resolution events to apply its portrait rule.
 */
#include "ui/options/AddOptionsDropdown.h"

#include "foundation/behaviours/TaskRunner.h"
#include "foundation/behaviours/TaskUtils.h"
#include "platform/DeviceUtils.h"
#include "platform/ResolutionManager.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
void AddOptionsDropdown::OnEnable()
{
    ResolutionManager::OnResolutionChanged.Add(this, &AddOptionsDropdown::HandleOnResolutionChanged);
    Localisation::OnLanguageDidChange.Add(this, &AddOptionsDropdown::HandleOnLanguageDidChange);
    PopulateDropdown();
    if (engine::Dropdown* widget = Widget())
    {
        widget->onValueChanged.Add(this, &AddOptionsDropdown::HandleOnValueChanged);
        // Remembers the widget actually subscribed to, because AddToMenu can put another one in
        // `dropdown` before OnDisable has to unsubscribe.
        listenedTo.Reset(widget);
    }
}

void AddOptionsDropdown::OnDisable()
{
    ResolutionManager::OnResolutionChanged.Remove(this, &AddOptionsDropdown::HandleOnResolutionChanged);
    Localisation::OnLanguageDidChange.Remove(this, &AddOptionsDropdown::HandleOnLanguageDidChange);
    if (engine::Dropdown* widget = listenedTo.Get())
        widget->onValueChanged.Remove(this, &AddOptionsDropdown::HandleOnValueChanged);
    listenedTo.Reset();
}

engine::Selectable* AddOptionsDropdown::AddToMenu(engine::Transform* container)
{
    Remake(dropdown, dropdownBlueprint, container, title);
    return Widget();
}

engine::Selectable* AddOptionsDropdown::GetSelectable()
{
    return Widget();
}

engine::Dropdown* AddOptionsDropdown::Widget() const
{
    MenuDropdown* row = dropdown.Get();
    // The row object and the dropdown inside it can each be absent, so callers check for null.
    return row ? row->dropdown() : nullptr;
}

void AddOptionsDropdown::PopulateDropdown()
{
    std::vector<std::string> texts;
    texts.reserve(optionStrings.size());
    // Entry i is the text of optionStrings[i], so the order of that list decides what a selected
    // index means.
    for (const LocalisedString& entry : optionStrings)
        texts.push_back(entry.ToString());
    SetEntries(texts);
}

void AddOptionsDropdown::SetEntries(const std::vector<std::string>& texts)
{
    engine::Dropdown* widget = Widget();
    if (!widget)
        return;
    const int shown = widget->GetValue();
    std::vector<engine::Dropdown::OptionData> entries;
    for (const std::string& text : texts)
        entries.push_back({text, {}});
    widget->ClearOptions();
    widget->AddOptions(entries);
    // Clearing forgot the index; the entries stand for the same values as before.
    widget->SetValueWithoutNotify(shown);
}

void AddOptionsDropdown::HandleOnLanguageDidChange(GameLanguage /*language*/)
{
    PopulateDropdown();
}

void AddOptionsDropdown::HandleOnResolutionChanged()
{
    // The task belongs to the shared runner and not to this row, so the row can be destroyed
    // during the one-frame wait. The captured Ref is therefore looked up again before use.
    TaskUtils::DoInXFrames(TaskRunner::instance(), 1,
                           [self = engine::Ref<AddOptionsDropdown>(this)]
                           {
                               if (AddOptionsDropdown* row = self.Get())
                                   row->PopulateDropdown();
                           });
}

void AddOptionsDropdown::ForceSelection(int selection)
{
    engine::Dropdown* widget = Widget();
    if (!widget)
        return;
    // Only a row that is listening (enabled) listens again afterwards.
    const bool listening = listenedTo.Get() == widget;
    // SetValue, unlike SetValueWithoutNotify, reports the change, so the handler is detached
    // around it. Otherwise showing a stored value would call HandleOnValueChanged, which writes
    // the store again.
    if (listening)
        widget->onValueChanged.Remove(this, &AddOptionsDropdown::HandleOnValueChanged);
    widget->SetValue(selection);
    if (listening)
        widget->onValueChanged.Add(this, &AddOptionsDropdown::HandleOnValueChanged);
}

engine::Selectable* AddOptionsText::AddToMenu(engine::Transform* container)
{
    Remake(text, textBlueprint, container, title);
    return nullptr;
}

void AddOptionsSpace::OnEnable()
{
    ResolutionManager::OnResolutionChanged.Add(this, &AddOptionsSpace::ApplyPortraitRule);
    ApplyPortraitRule();
}

void AddOptionsSpace::OnDisable()
{
    ResolutionManager::OnResolutionChanged.Remove(this, &AddOptionsSpace::ApplyPortraitRule);
}

engine::Selectable* AddOptionsSpace::AddToMenu(engine::Transform* container)
{
    // The spacer is a bare object without a label, so it does by hand what Remake does for
    // labelled widgets: the old object goes before the new one is made.
    if (engine::GameObject* previous = space.Get())
        SceneObjectUtils::SafeDestroy(previous);
    space.Reset(SceneObjectUtils::CreateFromBlueprint(spaceBlueprint.Get(), container));
    return nullptr;
}

void AddOptionsSpace::ApplyPortraitRule()
{
    engine::GameObject* spacer = space.Get();
    // Without `disableInPortrait` the spacer's active state is left alone, not forced to on.
    if (disableInPortrait && spacer)
        spacer->SetActive(!DeviceUtils::IsPortrait());
}

}  // namespace holms
