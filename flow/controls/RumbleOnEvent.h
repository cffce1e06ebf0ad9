#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/controls/RumbleManager.h"

namespace holms
{
class RumbleFile;

/// Plays a rumble file once when an editor-bound event asks, after an optional delay.
class RumbleOnEvent : public engine::Behaviour
{
public:
    /// `Fire` after `delay` seconds of scaled time as a routine on this component, or at once.
    void DoRumble();
    /// The file as a one-shot of the rumble manager; nothing without a manager.
    void Fire();

    template <class V>
    void Fields(V& v)
    {
        v("rumbleFile", rumbleFile);
        v("delay", delay);
    }

    engine::Ref<RumbleFile> rumbleFile;
    /// Seconds.
    float delay = 0.0f;
    /// Not written.
    RumbleManager::Player activeRumble;
};

}  // namespace holms
