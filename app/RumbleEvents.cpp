/*
 * Compares what the pads' motors and the rumble manager are doing now with what the previous call
 * saw, and passes only the differences to `note`. `padShaking` and `playing` carry that memory
 * between calls, so a rumble that both starts and ends between two calls goes unnoticed.
 */
#include "app/RumbleEvents.h"

#include <algorithm>
#include <utility>

#include "engine/input/Controller.h"
#include "engine/input/InputMapping.h"
#include "input/RumbleFile.h"
#include "input/RumbleFilePlayer.h"

namespace holms::app
{
void RumbleEvents::Look()
{
    // What reaches the pads' motors.
    bool motors = false;
    for (const engine::Controller* pad : engine::InputMapping::GetJoysticks())
    {
        // The null test stands in the loop condition, so an empty pad entry is passed over.
        for (int motor = 0; pad && motor < pad->GetVibrationMotorCount(); ++motor)
            motors = motors || pad->GetVibration(motor) > 0.0f;
    }
    if (motors != padShaking)
        note(motors ? "the pad's motors run" : "the pad's motors stop");
    padShaking = motors;

    const RumbleManager* manager = RumbleManager::instance();
    if (!manager)
    {
        // With the list emptied, whatever plays once a manager is back counts as new.
        playing.clear();
        return;
    }
    std::vector<RumbleManager::Player> now;
    for (const std::vector<RumbleManager::Player>* list :
         {&manager->oneShotRumbles(), &manager->loopingRumbles()})
    {
        for (const RumbleManager::Player& player : *list)
        {
            if (!player)
                continue;
            // Kept before the search, so that a player already known stays known next time.
            now.push_back(player);
            if (std::find(playing.begin(), playing.end(), player) != playing.end())
                continue;
            const RumbleFile* file = player->rumbleFile.Get();
            note(std::string(list == &manager->oneShotRumbles() ? "rumble plays: " : "rumble loops: ") +
                 (file ? file->id : std::string("an unknown rumble")));
        }
    }
    playing = std::move(now);
}

}  // namespace holms::app
