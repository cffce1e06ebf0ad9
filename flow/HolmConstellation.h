#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
class HolmData;

/// The constellation transition between the levels of a memory. What is here so far are its
/// announcements of the level in play, heard by the game state; the transition itself completes it.
class HolmConstellation : public engine::Behaviour
{
public:
    /// How a level became the current one.
    enum class LoadState : int32_t
    {
        /// Opened by a scene load and found at start.
        Direct = 0,
        /// Streamed in by the transition.
        InSequence = 1,
    };

    /// The finished level, as the transition starts.
    static inline engine::Event<HolmData*> OnBeganConstellationTransition;
    /// A level became the current level.
    static inline engine::Event<HolmData*, LoadState> OnLoadedNewHolm;
};
ENUM_NAMES(HolmConstellation::LoadState, Direct, InSequence)

}  // namespace holms
