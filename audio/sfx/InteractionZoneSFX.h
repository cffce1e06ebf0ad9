#pragma once

#include <string>

#include "flow/levels/HolmID.h"

namespace holms
{
/// The interaction-zone sound of each Holm: one of four tones, chosen per level to fit its music.
class InteractionZoneSFX
{
public:
    /// The sound group of the Holm in play; empty when none is in play.
    static std::string GetInteractionSFXForCurrentLevel();
    /// The sound group of a Holm; empty for the snapshot levels and every id without a tone.
    static std::string GetInteractionSFXForHolm(HolmID holmId);

    static constexpr const char* INTERACTION_A_SHARP = "InteractionZone_A_Sharp";
    static constexpr const char* INTERACTION_C = "InteractionZone_C";
    static constexpr const char* INTERACTION_C_SHARP = "InteractionZone_C_Sharp";
    static constexpr const char* INTERACTION_D = "InteractionZone_D";
};

}  // namespace holms
