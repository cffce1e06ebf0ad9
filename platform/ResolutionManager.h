#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// Watches the screen and announces every change of its size or full-screen state to the menus, the
/// camera and the touch input. It also repairs a screen whose size has stayed out of step with the
/// reported orientation: some devices finish a rotation without resizing the screen.
class ResolutionManager : public engine::Behaviour
{
public:
    /// Records the screen's size and full-screen state and announces them.
    void Awake() override;
    /// Announces a change, once per change; swaps the screen's edges when it has been out of step with
    /// the orientation for `NUM_BROKEN_FRAMES_FOR_FIX` frames, counted from the fourth frame after the
    /// last change.
    void Update() override;

    static constexpr int NUM_FRAMES_AFTER_CHANGE_TO_DO_FIX = 3;
    static constexpr int NUM_BROKEN_FRAMES_FOR_FIX = 3;

    /// Raised when a manager is created and whenever the screen size or full-screen state changes.
    static inline engine::Event<> OnResolutionChanged;
    /// Raised after the screen's edges were swapped to agree with the orientation.
    static inline engine::Event<> OnDetectedOrientationOutOfSync;

    int currentWidth = 0;
    int currentHeight = 0;
    bool currentFullscreen = false;
    int brokenFrameCounter = 0;
    int lastResChangeCounter = 0;
};

}  // namespace holms
