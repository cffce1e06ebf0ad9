/*
 * Reports an achievement when the watched lantern signals light. Awake settles which lantern that
 * is, then enabling adds the handler to it and disabling takes it off.
 */
#include "flow/achievements/UnlockLightLanternAchievement.h"

#include "flow/achievements/AchievementsManager.h"
#include "interaction/lantern/LanternController.h"

namespace holms
{
void UnlockLightLanternAchievement::Awake()
{
    if (lantern)
        return;
    if (const LanternController* controller = LanternController::instance())
        lantern = controller->lantern;
}

void UnlockLightLanternAchievement::OnEnable()
{
    if (Lantern* watched = lantern.Get())
    {
        watched->OnReceivedLight.Add(this, &UnlockLightLanternAchievement::OnReceivedLight);
        // Remembers the lantern actually subscribed to, so disabling removes the handler from that
        // one even if the lantern field has changed since.
        listened = lantern;
    }
}

void UnlockLightLanternAchievement::OnDisable()
{
    if (Lantern* watched = listened.Get())
        watched->OnReceivedLight.Remove(this, &UnlockLightLanternAchievement::OnReceivedLight);
    listened = {};
}

void UnlockLightLanternAchievement::OnReceivedLight(Lantern* lit)
{
    if (lit && lit == lantern.Get())
        UnlockAchievementIfManaged(achievementToUnlock);
}

}  // namespace holms
