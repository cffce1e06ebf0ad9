#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// The state-machine package's scene overlay. While `controlMouseCursor` is set it takes over the
/// system cursor every frame (late update), showing it unless a state machine asked for it hidden
/// through `SetHideCursor`; the game clears the switch when it manages the cursor itself.
class StateMachineGUI : public Behaviour
{
public:
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("controlMouseCursor", controlMouseCursor);
    }

    /// Set by state-machine content to hide the cursor while this component controls it; back to false
    /// when the engine world is reset.
    static bool GetHideCursor() { return hideCursor; }
    static void SetHideCursor(bool value);

    bool controlMouseCursor = true;

private:
    static inline bool hideCursor = false;
};

}  // namespace engine
