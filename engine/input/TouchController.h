#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
class Controller;

/// The input-mapping package's component for on-screen touch controls: it stands for the custom
/// controller (named by its source id in the package's data) whose axes and buttons the touch controls
/// write.
class TouchController : public Behaviour
{
public:
    /// The package's custom controller of `customControllerSourceId`; null when the package has none.
    /// Valid for this call only.
    Controller* GetController() const;
    /// Every axis of the controller to 0 and every button released.
    void ClearAllValues() const;

    template <class V>
    void Fields(V& v)
    {
        v("customControllerSourceId", customControllerSourceId);
    }

    /// -1 names no controller.
    int customControllerSourceId = -1;
};

}  // namespace engine
