#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The ignitable beacon at the end of every Holm. What is here so far is its announcement that it was
/// lit, heard by the game's acts; the beacon's interaction and end sequence complete it.
class EndBeacon : public engine::Behaviour
{
public:
    /// The beacon that was lit.
    static inline engine::Event<EndBeacon*> OnBeaconLit;
    /// The level's end-beacon sequence has begun.
    static inline engine::Event<> OnEndBeaconSequenceStarted;
};

}  // namespace holms
