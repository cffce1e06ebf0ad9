#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// Watches the screen and announces every change of its size to the menus, the controller hints and
/// the touch input.
class ResolutionManager : public engine::Behaviour
{
public:
    /// Records the screen's size and announces it.
    void Awake() override;
    /// Announces a size that differs from the recorded one, once per change.
    void Update() override;

    /// Raised when a manager is created and whenever the screen size changes.
    static inline engine::Event<> OnResolutionChanged;

    int currentWidth = 0;
    int currentHeight = 0;
};

}  // namespace holms
