#pragma once

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/localisation/LocalisedUIText.h"

namespace engine
{
class Selectable;
class Transform;
}  // namespace engine

namespace holms
{
/// A row of the options and start menus: makes its widget under a panel's container and says which
/// selectable part of it stands for the row.
class AddOptionsComponent : public engine::Behaviour
{
public:
    /// Makes the row's widget under `container`; the widget's selectable part, or null for rows that
    /// cannot be selected.
    virtual engine::Selectable* AddToMenu(engine::Transform* container) = 0;
    /// The selectable part of the widget already made, or null.
    virtual engine::Selectable* GetSelectable() = 0;

    /// The widget to select for the row: its own when active and enabled, else the first usable one
    /// down its explicit navigation (up only when it has no down neighbour at all), at most 8 steps.
    engine::Selectable* GetBestSelectable();
    static engine::Selectable* GetBestDownChain(engine::Selectable* selectable, int depth);
    static engine::Selectable* GetBestUpChain(engine::Selectable* selectable, int depth);
    static bool IsGoodSelectable(const engine::Selectable* selectable);

protected:
    /// Destroys the widget made before (its whole object), makes a new one from `blueprint` under
    /// `container` and gives its label the row's `title` key when it has a label. Null when the
    /// blueprint is missing (reported by the copy).
    template <class Widget>
    static Widget* Remake(engine::Ref<Widget>& made, const engine::Ref<engine::Blueprint>& blueprint,
                          engine::Transform* container, const LocalisedString& title)
    {
        if (Widget* previous = made.Get())
            SceneObjectUtils::SafeDestroy(previous->GetGameObject());
        Widget* widget = SceneObjectUtils::CreateFromBlueprint<Widget>(blueprint.Get(), container);
        made.Reset(widget);
        if (widget)
            SetLabel(widget->label.Get(), title);
        return widget;
    }
    static void SetLabel(LocalisedUIText* label, const LocalisedString& title)
    {
        if (label)
            label->localisedString(title);
    }
};

}  // namespace holms
