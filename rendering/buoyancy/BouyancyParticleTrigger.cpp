/*
 * Starts a particle burst when the ocean surges over the object. Update fetches the controller,
 * skips a burst that is still playing, asks IsTimeForSplash, and then starts or ends the burst by
 * writing its creationTime. That time is compared with the water's scene time, so Start puts the
 * particles on the continuous scene clock.
 */
#include "rendering/buoyancy/BouyancyParticleTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/particles/StageTimeParticles.h"

namespace holms
{
void BouyancyParticleTrigger::Start()
{
    if (!particles.Get())
        particles = GetComponent<StageTimeParticles>();
    if (StageTimeParticles* burst = particles.Get())
        burst->SetTimeScale(TimeType::ContinuousSceneTime);
}

WorldBouyancyController* BouyancyParticleTrigger::bouyancyController()
{
    if (!controller.Get())
        controller = WorldBouyancyController::instance();
    return controller.Get();
}

// Reads the cached controller without fetching it, so it returns false until bouyancyController()
// has found one; Update calls that first.
bool BouyancyParticleTrigger::IsTimeForSplash() const
{
    const WorldBouyancyController* ocean = controller.Get();
    if (!ocean)
        return false;
    const engine::Vector3 position = GetTransform()->GetPosition();
    const float water = ocean->GetWaterHeightAtOffset(position, 0.0f).y;
    if (!(position.y + splashWhenSubmergedBy < water))
        return false;
    const float before = ocean->GetWaterHeightAtOffset(position, -timeDelta).y;
    // With the default heightDelta of 0.06, water rising from 1.20 to 1.30 splashes, and from 1.25
    // to 1.30 does not.
    return water - before > heightDelta;
}

void BouyancyParticleTrigger::Update()
{
    StageTimeParticles* burst = particles.Get();
    const WorldBouyancyController* ocean = bouyancyController();
    if (!burst || !ocean || burst->IsPlaying())
        return;
    const float t = ocean->GetWaterSceneTime();
    if (!IsTimeForSplash())
        return;
    // If the clock has moved back to or before the last burst, that burst is ended first: at t =
    // 10 with a duration of 2, creationTime becomes 7.9. A later frame that passes the check can
    // then start a new one.
    if (t > burst->creationTime)
        burst->creationTime = t;
    else
        burst->creationTime = t - burst->duration - 0.1f;  // counts as already over
}

}  // namespace holms
