#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine
{
int Dropdown::Clamped(int index) const
{
    if (options.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index)
{
    const int clamped = Clamped(index);
    if (clamped == value)
        return;
    value = clamped;
    RefreshShownValue();
    onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (expanded || !IsActiveAndEnabled() || !IsInteractable())
        return;
    expanded = true;
    OnListShown();
}

void Dropdown::Hide()
{
    if (!expanded)
        return;
    expanded = false;
    OnListHidden();
}

void Dropdown::ChooseOption(int index)
{
    SetValue(index);
    Hide();
}

void Dropdown::ClearOptions()
{
    options.clear();
    value = 0;
}

void Dropdown::AddOptions(const std::vector<OptionData>& added)
{
    options.insert(options.end(), added.begin(), added.end());
}

}  // namespace engine
