#pragma once

#include "ui/options/AddOptionsComponent.h"
#include "ui/widgets/MenuButton.h"

namespace holms
{
/// A row that is a button; concrete rows override `OnClickButton`.
class AddOptionsButton : public AddOptionsComponent
{
public:
    void OnEnable() override;
    void OnDisable() override;
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override;
    virtual void OnClickButton() {}
    /// The scene object of the widget made, or null.
    engine::GameObject* ButtonObject() const;

    template <class V>
    void Fields(V& v)
    {
        v("buttonBlueprint", buttonBlueprint);
        v("title", title);
        v("button", button);
    }

    engine::Ref<engine::Blueprint> buttonBlueprint;
    LocalisedString title;
    engine::Ref<MenuButton> button;

private:
    void HandleClick() { OnClickButton(); }

    engine::Ref<engine::Button> listenedTo;
};

}  // namespace holms
