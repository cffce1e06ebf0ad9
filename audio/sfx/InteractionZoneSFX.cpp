/*
 * Maps a Holm id to the name of a sound group through one fixed switch; the current-level form
 * only looks up the Holm in play and passes its id on. Nothing is played or stored here, so a
 * caller gets just a name, which may be empty.
 */
#include "audio/sfx/InteractionZoneSFX.h"

#include "flow/GameStateManager.h"
#include "flow/levels/HolmData.h"

namespace holms
{
std::string InteractionZoneSFX::GetInteractionSFXForCurrentLevel()
{
    const HolmData* holm = GameStateManager::currentHolm();
    return holm ? GetInteractionSFXForHolm(holm->holmId) : std::string();
}

std::string InteractionZoneSFX::GetInteractionSFXForHolm(HolmID holmId)
{
    switch (holmId)
    {
        case HolmID::S01G1_MovingIn_LanternIsland:
        case HolmID::S01G2_MovingIn_FrontDoor:
        case HolmID::S20G1_Finale_G1:
        case HolmID::S20G2_Finale_G2:
        case HolmID::S20G3_Finale_G3:
            return INTERACTION_D;
        case HolmID::S02G1_Backyard_JumperIntro:
        case HolmID::S02G2_Backyard_Hillshoist:
        case HolmID::S03G1_Inside_Boardgames:
        case HolmID::S03G2_Inside_Console:
        case HolmID::S03G3_Inside_Couch:
        case HolmID::S05G2_Museum_Computer:
        case HolmID::S06G2_Drain_ExposedWires:
        case HolmID::S07G2_Stargazing_Music:
            return INTERACTION_C;
        case HolmID::S04G1_Treehouse_Saw:
        case HolmID::S04G2_Treehouse_Jumptown:
        case HolmID::S04G3_Treehouse_Pulley:
        case HolmID::S05G3_Museum_Dino:
        case HolmID::S06G1_Drain_Outer:
            return INTERACTION_C_SHARP;
        case HolmID::S06G3_Drain_DeepDrain:
        case HolmID::S07G1_Stargazing_Playground:
        case HolmID::S07G3_Stargazing_Telescope:
            return INTERACTION_A_SHARP;
        // An id not listed above gets an empty name and no error, so a newly added level stays
        // without a tone until it has a case here.
        default:
            return {};
    }
}

}  // namespace holms
