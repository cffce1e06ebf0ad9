#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine
{
class GameObject;
class ScrollRect;
class Toggle;

/// A UI drop-down list: options of a text and an optional picture, and the index of the chosen one.
/// Nothing is drawn headless. Opening the list builds it as the platform's dropdown does, so a player
/// can be played on it: an object "Dropdown List" below the dropdown (a scroll view over its "Content",
/// drawn above the other UI) with one item per option, each a toggle that a submit, tap or click
/// chooses, linked up and down for pad navigation, the chosen option's item selected; and behind it a
/// screen-wide "Blocker" whose tap closes the list. Items are `itemHeight` high, stacked from the top of
/// the content; the view is `listHeight` high, or the content's height when that is less.
class Dropdown : public Selectable
{
public:
    struct OptionData
    {
        std::string text;
        Ref<Sprite> image;
    };

    /// A list still open goes with the dropdown, without selecting it.
    void OnDisable() override;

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
    /// (`ChooseOption`, which sets the value and closes it) or leaves it (`Hide`, as a cancel or a tap
    /// on the blocker does). Closing selects the dropdown again.
    bool IsExpanded() const { return expanded; }
    void Show();
    void Hide();
    void ChooseOption(int index);

    /// The open list's objects, in option order; empty while closed.
    const std::vector<Toggle*>& GetItems() const { return items; }
    GameObject* GetList() const { return list.Get(); }
    GameObject* GetBlocker() const { return blocker.Get(); }

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("itemHeight", itemHeight);
        v("listHeight", listHeight);
    }

    /// Canvas units.
    float itemHeight = 20.0f;
    float listHeight = 150.0f;

    /// The new index.
    Event<int> onValueChanged;

protected:
    // The steps of building and removing the list, for controls that add to them; each default does
    // the platform's part only.
    /// Makes the list object (with its scroll view) below the dropdown.
    virtual GameObject* CreateDropdownList();
    /// Makes the item for one option below `content`: an object with a toggle.
    virtual Toggle* CreateItem(Transform* content, int index);
    /// Makes the screen-wide blocker behind the list.
    virtual GameObject* CreateBlocker();
    virtual void DestroyBlocker(GameObject* target);
    virtual void DestroyDropdownList(GameObject* target);

private:
    int Clamped(int index) const;
    /// Places the content and its items for the list's scroll position.
    void PlaceContent();
    void RemoveList();

    std::vector<OptionData> options;
    int value = 0;
    int refreshCount = 0;
    bool expanded = false;
    Ref<GameObject> list;
    Ref<ScrollRect> scroll;
    Ref<GameObject> blocker;
    std::vector<Toggle*> items;
};

}  // namespace engine
