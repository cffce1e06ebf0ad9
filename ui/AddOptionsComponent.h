#pragma once

#include "engine/core/Behaviour.h"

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
};

}  // namespace holms
