#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "rendering/outline/OutlineGroup.h"

namespace holms
{
class InteractiveObject;
class StageTimeObjectController;

/// The outline of an interactive object offered to a stage-time controller; it can start the
/// interaction it shows.
class InteractiveOutlineGroup : public OutlineGroup
{
public:
    /// Gathers the first outliner of the interactable and of the controller.
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller);
    /// The same, then the given outliners.
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller,
                            const std::vector<ObjectOutliner*>& outlinerList);
    /// The same, then the first outliner of each given component.
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller,
                            const std::vector<engine::Component*>& parents);

    /// False while the interactable is already interacting (or gone); otherwise what its `Interact` with
    /// the controller answers.
    bool Activate();
    /// Ends the pop and turns the outline off.
    void Finish();

    InteractiveObject* interactable() const { return _interactable.Get(); }
    StageTimeObjectController* controller() const { return _controller.Get(); }

private:
    engine::Ref<InteractiveObject> _interactable;
    engine::Ref<StageTimeObjectController> _controller;
};

}  // namespace holms
