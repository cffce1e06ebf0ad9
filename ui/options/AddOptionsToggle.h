#pragma once

#include <vector>

#include "ui/options/AddOptionsComponent.h"
#include "ui/widgets/MenuToggle.h"

namespace holms
{
/// A row that is a cycling toggle with one localised label per option.
class AddOptionsToggle : public AddOptionsComponent
{
public:
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override;

    template <class V>
    void Fields(V& v)
    {
        v("title", title);
        v("options", options);
        v("toggleBlueprint", toggleBlueprint);
        v("toggle", toggle);
    }

    LocalisedString title;
    std::vector<LocalisedString> options;
    engine::Ref<engine::Blueprint> toggleBlueprint;
    engine::Ref<MenuToggle> toggle;

protected:
    /// Shows the option without reporting it back.
    void ShowOption(int index);
    /// Subscribes and unsubscribes `OnToggleChanged` to the widget's changes (for the enable and
    /// disable steps of concrete rows).
    void ListenToToggle();
    void StopListeningToToggle();
    virtual void OnToggleChanged(int /*index*/) {}

private:
    void HandleToggle(int index) { OnToggleChanged(index); }

    engine::Ref<MenuToggle> listenedTo;
};

}  // namespace holms
