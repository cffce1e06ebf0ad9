#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/options/AddOptionsComponent.h"

namespace engine
{
class Button;
class Selectable;
class Transform;
}  // namespace engine

namespace holms
{

/// Builds a page of option rows: each row makes its widget under `container`, and the widgets made,
/// then the back button, are chained for up and down navigation. Operations for scene data and tools;
/// the game does not call them while it plays.
class PanelCreator : public engine::Behaviour
{
public:
    /// Fills `builders` with the rows on this object, in component order.
    void ConnectPanels();
    void BuildPanels();
    /// Explicit up/down navigation along `options`; the first keeps its up target, the last its down
    /// target, and left and right stay as they were.
    static void FixNavVertical(const std::vector<engine::Selectable*>& options);

    template <class V>
    void Fields(V& v)
    {
        v("container", container);
        v("backButton", backButton);
        v("builders", builders);
    }

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Button> backButton;
    std::vector<engine::Ref<AddOptionsComponent>> builders;
};

}  // namespace holms
