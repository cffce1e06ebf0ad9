#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine
{
/// A UI drop-down list: options of a text and an optional picture, and the index of the chosen one.
/// Nothing is drawn headless; whoever plays the player (the app, a test) chooses with `SetValue`.
class Dropdown : public Selectable
{
public:
    struct OptionData
    {
        std::string text;
        Ref<Sprite> image;
    };

    int GetValue() const { return value; }
    /// Clamps into the options (0 with none) and raises `onValueChanged` when the index changes.
    void SetValue(int index);
    /// As `SetValue`, without raising anything.
    void SetValueWithoutNotify(int index);

    const std::vector<OptionData>& GetOptions() const { return options; }
    void ClearOptions();
    void AddOptions(const std::vector<OptionData>& added);
    /// Shows the chosen option's text and picture (headless: counts the refreshes).
    void RefreshShownValue() { ++refreshCount; }
    int GetRefreshCount() const { return refreshCount; }

    /// The list of options: a submit or click opens it (`Show`); the player then picks one
    /// (`ChooseOption`, which sets the value and closes it) or leaves it (`Hide`, as a cancel does).
    bool IsExpanded() const { return expanded; }
    void Show();
    void Hide();
    void ChooseOption(int index);

    /// The new index.
    Event<int> onValueChanged;

protected:
    /// The list has been built and its blocker put behind it.
    virtual void OnListShown() {}
    /// The list is about to go (its blocker is destroyed first).
    virtual void OnListHidden() {}

private:
    int Clamped(int index) const;

    std::vector<OptionData> options;
    int value = 0;
    int refreshCount = 0;
    bool expanded = false;
};

}  // namespace engine
