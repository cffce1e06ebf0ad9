#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
class HolmData;

/// The constellation transition between the levels of a memory. What is here so far are its
/// announcements, heard by the game state, the cursor watcher and the level gates; the transition itself
/// (the constellation animation, unloading the old level, streaming in the next) completes it.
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
    static inline engine::Event<> OnSnapshotFadeIn;
    static inline engine::Event<> OnSnapshotResolve;
    static inline engine::Event<float> OnSnapshotResolutionChanged;
    /// A level became the current level.
    static inline engine::Event<HolmData*, LoadState> OnLoadedNewHolm;
};
ENUM_NAMES(HolmConstellation::LoadState, Direct, InSequence)

}  // namespace holms
