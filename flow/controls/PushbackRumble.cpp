/*
 * Turns the sign and size of the elastic strength into a loop for one direction. Each frame the
 * matching loop is started or given a new volume and the other is stopped; with input missing,
 * blocked or unfocused, both stop.
 */
#include "flow/controls/PushbackRumble.h"

#include <cmath>

#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
namespace
{
void Stop(RumbleManager::Player& player)
{
    if (RumbleManager* manager = RumbleManager::instance())
        manager->StopLooping(player);
    player.reset();
}

void PlayOrUpdate(RumbleManager::Player& player, engine::Ref<RumbleFile> RumbleManager::*file, float volume)
{
    RumbleManager* manager = RumbleManager::instance();
    if (!manager)
        return;
    // A loop the manager dropped (at a loading screen) no longer sounds: start a new one.
    if (!manager->IsLooping(player))
        player = manager->PlayLooping(manager->*file);
    // Null when the file is missing, in which case the next frame simply tries again.
    if (player)
        player->volume = volume;
}
}  // namespace

void PushbackRumble::Update()
{
    const HolmInputManager* input = HolmInputManager::instance();
    if (!input || input->IsBlocked() || !input->isFocused())
    {
        Stop(pushbackForwardsRumblePlayer);
        Stop(pushbackBackwardsRumblePlayer);
        return;
    }
    const float strength = HolmInputManager::GetElasticStrength();
    const float volume = std::fabs(strength);
    // Both bounds are inclusive: -0.25 plays forwards at volume 0.25, 0.01 plays backwards at
    // 0.01, and 0.005 stops both.
    if (strength <= -MIN_PUSHBACK)
    {
        PlayOrUpdate(pushbackForwardsRumblePlayer, &RumbleManager::pushbackForwards, volume);
        Stop(pushbackBackwardsRumblePlayer);
    }
    else if (strength >= MIN_PUSHBACK)
    {
        PlayOrUpdate(pushbackBackwardsRumblePlayer, &RumbleManager::pushbackBackwards, volume);
        Stop(pushbackForwardsRumblePlayer);
    }
    else
    {
        Stop(pushbackForwardsRumblePlayer);
        Stop(pushbackBackwardsRumblePlayer);
    }
}

}  // namespace holms
