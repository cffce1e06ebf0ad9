/*
 * Turns the option row components on one object into a navigable menu page. BuildPanels walks
 * `builders`, so ConnectPanels or something else must have filled that list first; the widgets it
 * collects then go to FixNavVertical.
 */
#include "ui/options/PanelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/options/AddOptionsComponent.h"

namespace holms
{
void PanelCreator::ConnectPanels()
{
    builders.clear();
    for (AddOptionsComponent* row : GetGameObject()->GetComponents<AddOptionsComponent>())
        builders.emplace_back(row);
}

void PanelCreator::BuildPanels()
{
    engine::Transform* parent = container.Get();
    if (!parent)
        parent = GetTransform();
    std::vector<engine::Selectable*> options;
    for (const engine::Ref<AddOptionsComponent>& entry : builders)
    {
        AddOptionsComponent* row = entry.Get();
        if (!row)
            continue;
        // A row may give no widget; leaving it out of `options` links its neighbours directly, so
        // with rows A, B, C and nothing from B, down from A leads to C.
        if (engine::Selectable* made = row->AddToMenu(parent))
            options.push_back(made);
    }
    if (engine::Button* button = backButton.Get())
        options.push_back(button);
    FixNavVertical(options);
}

void PanelCreator::FixNavVertical(const std::vector<engine::Selectable*>& options)
{
    for (size_t i = 0; i < options.size(); ++i)
    {
        engine::Navigation navigation = options[i]->GetNavigation();
        navigation.mode = engine::Navigation::Mode::Explicit;
        if (i > 0)
            navigation.selectOnUp.Reset(options[i - 1]);
        if (i + 1 < options.size())
            navigation.selectOnDown.Reset(options[i + 1]);
        options[i]->SetNavigation(navigation);
    }
}

}  // namespace holms
