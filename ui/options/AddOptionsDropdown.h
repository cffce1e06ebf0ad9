#pragma once

#include <vector>

#include "platform/GameLanguage.h"
#include "ui/options/AddOptionsComponent.h"
#include "ui/widgets/MenuDropdown.h"
#include "ui/widgets/MenuSlider.h"

namespace holms
{
/// A row that is a dropdown. Its entries follow the language at once and the resolution one frame
/// later; concrete rows write their store in `HandleOnValueChanged` and show its value with
/// `ForceSelection`.
class AddOptionsDropdown : public AddOptionsComponent
{
public:
    void OnEnable() override;
    void OnDisable() override;
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override;

    /// Rebuilds the entries in the current language and refreshes the caption.
    virtual void PopulateDropdown();
    virtual void HandleOnLanguageDidChange(GameLanguage language);
    virtual void HandleOnValueChanged(int selection) = 0;
    /// Shows the index without reporting it back.
    void ForceSelection(int selection);

    template <class V>
    void Fields(V& v)
    {
        v("title", title);
        v("optionStrings", optionStrings);
        v("dropdownBlueprint", dropdownBlueprint);
        v("dropdown", dropdown);
    }

    LocalisedString title;
    std::vector<LocalisedString> optionStrings;
    engine::Ref<engine::Blueprint> dropdownBlueprint;
    engine::Ref<MenuDropdown> dropdown;

protected:
    engine::Dropdown* Widget() const;
    /// Replaces the entries and refreshes the caption.
    void SetEntries(const std::vector<std::string>& texts);

private:
    void HandleOnResolutionChanged();

    engine::Ref<engine::Dropdown> listenedTo;
};

/// A row that is only a label.
class AddOptionsText : public AddOptionsComponent
{
public:
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override { return nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("textBlueprint", textBlueprint);
        v("title", title);
        v("text", text);
    }

    engine::Ref<engine::Blueprint> textBlueprint;
    LocalisedString title;
    engine::Ref<MenuText> text;
};

/// An empty spacer row; with `disableInPortrait` it shows only in landscape.
class AddOptionsSpace : public AddOptionsComponent
{
public:
    void OnEnable() override;
    void OnDisable() override;
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override { return nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("spaceBlueprint", spaceBlueprint);
        v("disableInPortrait", disableInPortrait);
        v("space", space);
    }

    engine::Ref<engine::Blueprint> spaceBlueprint;
    bool disableInPortrait = false;
    engine::Ref<engine::GameObject> space;

private:
    void ApplyPortraitRule();
};

}  // namespace holms
