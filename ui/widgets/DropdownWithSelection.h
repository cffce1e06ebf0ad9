#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/WithSelection.h"

namespace engine
{
class GameObject;
}

namespace holms
{
class PanelBackButton;

/// A dropdown that reports its selection state and plays the menu sounds: opening the list plays
/// `OpenDropdownSound`; then choosing an option plays `SelectDropdownSound`, or leaving the list without
/// choosing plays `CloseDropdownSound`, once. A cancel on the selected dropdown closes the list and is
/// passed to the panel's back button.
class DropdownWithSelection : public WithSelection<engine::Dropdown>
{
public:
    class DropdownSelection;
    using SelectionChangedEvent = engine::Event<DropdownSelection*>;

    /// Put on each item of the open list: tells the dropdown when the item takes the selection.
    class DropdownSelection : public engine::Behaviour, public engine::ISelectHandler
    {
    public:
        void OnSelect() override { onSelectionChangedEvent.Raise(this); }

        SelectionChangedEvent onSelectionChangedEvent;
    };

    void Awake() override;
    void OnDestroy() override;

    /// The list's new vertical scroll position (0 bottom, 1 top) that brings an item into view: the
    /// content is `contentHeight` high, the view `viewHeight`, the item `itemHeight` with its lower edge
    /// at `itemBottom` (anchored position y plus rectangle y). `current` when everything fits.
    static float ScrollPositionToShow(float contentHeight, float viewHeight, float itemHeight,
                                      float itemBottom, float current);

    template <class V>
    void Fields(V& v)
    {
        engine::Dropdown::Fields(v);
        v("OpenDropdownSound", OpenDropdownSound);
        v("CloseDropdownSound", CloseDropdownSound);
        v("SelectDropdownSound", SelectDropdownSound);
        v("ChangeSelectionSound", ChangeSelectionSound);
    }

    engine::Ref<PanelBackButton> backButtonAction;
    std::string OpenDropdownSound = "Submit";
    std::string CloseDropdownSound = "Cancel";
    std::string SelectDropdownSound = "Submit";
    std::string ChangeSelectionSound = "Navigate";
    bool PlayedCloseSound = true;
    /// The open list's scroll view; none while closed.
    engine::Ref<engine::ScrollRect> currentScrollRect;

protected:
    engine::GameObject* CreateDropdownList() override;
    engine::Toggle* CreateItem(engine::Transform* content, int index) override;
    engine::GameObject* CreateBlocker() override;
    void DestroyBlocker(engine::GameObject* target) override;
    void DestroyDropdownList(engine::GameObject* target) override;

private:
    void OnItemSelected(DropdownSelection* item);
    void ScrollIntoView(engine::GameObject* item);
    void HandleValueChanged(int value);
    void OnUICancel(engine::GameObject* target);
    PanelBackButton* BackButton();
};

}  // namespace holms
