#pragma once

#include "engine/event/Event.h"

namespace holms
{
/// The switch that hides every in-level tutorial prompt at once, whatever each prompt wants. It lives for
/// the run and is never saved: off at every launch and after an engine reset. The cheats row of the
/// options and the debug options set it; the prompts follow it through `OnTutorialHidingChanged`.
class TutorialHiding
{
public:
    static bool HideTutorials() { return _hideTutorials; }
    /// Stores the switch and raises `OnTutorialHidingChanged`.
    static void SetHideTutorials(bool value);

    static inline engine::Event<> OnTutorialHidingChanged;

private:
    static inline bool _hideTutorials = false;
};

}  // namespace holms
