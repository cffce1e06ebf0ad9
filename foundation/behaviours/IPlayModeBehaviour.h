#pragma once

#include <cstdint>

namespace holms
{
/// A component driven by the scene's `ModalBehaviourManager` instead of the engine's own per-frame
/// calls: all listed behaviours are initialised, then all are linked, when the manager starts, and then
/// updated in list order every frame, whether or not the component itself is enabled. Only the driver
/// calls these (and overrides calling their base).
class IPlayModeBehaviour
{
public:
    virtual ~IPlayModeBehaviour() = default;

    /// Set up own state; other behaviours of the list may not be initialised yet.
    virtual void PlayMode_Initialise() = 0;
    /// Every behaviour of the list is initialised: look up and link to the others.
    virtual void PlayMode_Link() = 0;
    virtual void PlayMode_Update() = 0;

    /// True while `PlayMode_Update` would do nothing at all, so that the driver may pass the behaviour
    /// by. A behaviour that answers true calls `PlayModeUpdateChanged` whenever its answer may change.
    virtual bool PlayMode_UpdateIsIdle() const { return false; }

    /// Moves on whenever any behaviour's answer to `PlayMode_UpdateIsIdle` may have changed.
    static uint64_t GetPlayModeUpdateVersion() { return playModeUpdateVersion; }

protected:
    static void PlayModeUpdateChanged() { ++playModeUpdateVersion; }

private:
    static inline uint64_t playModeUpdateVersion = 0;
};

}  // namespace holms
