#pragma once

// The constellation transition between two levels of a memory. So far only its announcements exist,
// for the parts of the game that react to a level becoming current; the transition itself (the
// constellation animation, unloading the old level, streaming in the next) comes with its own work.

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/event/Event.h"

namespace holms
{
class HolmData;

class HolmConstellation
{
public:
    /// How the level announced by `OnLoadedNewHolm` became current.
    enum class LoadState : int32_t
    {
        /// Opened by a scene load and found at start.
        Direct = 0,
        /// Streamed in by the transition.
        InSequence = 1,
    };

    static inline engine::Event<HolmData*> OnBeganConstellationTransition;
    static inline engine::Event<> OnSnapshotFadeIn;
    static inline engine::Event<> OnSnapshotResolve;
    static inline engine::Event<float> OnSnapshotResolutionChanged;
    static inline engine::Event<HolmData*, LoadState> OnLoadedNewHolm;
};
ENUM_NAMES(HolmConstellation::LoadState, Direct, InSequence)

}  // namespace holms
