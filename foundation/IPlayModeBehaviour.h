#pragma once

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
};

}  // namespace holms
