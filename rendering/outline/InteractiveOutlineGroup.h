#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "rendering/outline/OutlineGroup.h"

namespace holms
{
class InteractiveObject;
class StageTimeObjectController;

/// The outline of an interactive object offered to a controller, gathered from the object, the
/// controller and any extra objects shown with them; it can start the interaction it stands for.
class InteractiveOutlineGroup : public OutlineGroup
{
public:
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller);
    /// Also takes these outliners.
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller,
                            const std::vector<ObjectOutliner*>& outliners);
    /// Also gathers from each of these components.
    InteractiveOutlineGroup(OutlineSettings* outlineSettings, InteractiveObject* interactable,
                            StageTimeObjectController* controller,
                            const std::vector<engine::Component*>& parents);

    /// Uses the object for the controller; false when it is gone or already in use.
    bool Activate();
    /// Ends the pop, then turns off.
    void Finish();

    /// May be null once the object is gone.
    InteractiveObject* interactable() const { return _interactable.Get(); }
    StageTimeObjectController* controller() const { return _controller.Get(); }

private:
    engine::Ref<InteractiveObject> _interactable;
    engine::Ref<StageTimeObjectController> _controller;
};

}  // namespace holms
