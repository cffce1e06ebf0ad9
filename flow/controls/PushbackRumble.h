#pragma once

#include "engine/core/Behaviour.h"
#include "flow/controls/RumbleManager.h"

namespace holms
{
/// Loops the rumble manager's push-back rumble while the scrub clock is pressed against a time block,
/// at the strength of the block's elastic push: the forwards file while the player scrubs forwards
/// into a block (a negative strength), the backwards file out of a backward block.
class PushbackRumble : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& /*v*/)
    {
    }

    /// The push-back strengths below this (either way) rumble nothing.
    static constexpr float MIN_PUSHBACK = 0.01f;

    RumbleManager::Player pushbackForwardsRumblePlayer;
    RumbleManager::Player pushbackBackwardsRumblePlayer;
};

}  // namespace holms
