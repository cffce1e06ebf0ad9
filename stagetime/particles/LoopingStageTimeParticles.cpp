/*
 * Plays a looping effect by choosing a stored frame from its age on a clock, start-up frames first
 * and then the loop. Start turns emission off and defers the building to the next fixed update.
 * Until built is set, updates do nothing.
 */
#include "stagetime/particles/LoopingStageTimeParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "foundation/behaviours/TaskRunner.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleSystemExtension.h"

namespace holms
{
void LoopingStageTimeParticles::OnEnable()
{
    // Enabled again after it was built: the effect starts over from now.
    if (built && setCreationTimeOnEnable)
        creationTime = TimeTypeUtils::GetTime(timeScale);
}

void LoopingStageTimeParticles::Start()
{
    ParticleSystemExtension::EnableEmission(particleSys.Get(), false);
    if (setCreationTimeOnEnable)
        creationTime = TimeTypeUtils::GetTime(timeScale);
    TaskRunner::CallbackNextFixedUpdate(this, [this] { Initialise(startUpFrames, creationTime); });
}

void LoopingStageTimeParticles::Update()
{
    if (built)
        SetParticleTime(GetScaledTimeAlive());
}

float LoopingStageTimeParticles::GetScaledTimeAlive() const
{
    return (TimeTypeUtils::GetTime(timeScale) - creationTime) * particleSystemSpeed;
}

float LoopingStageTimeParticles::GetStartupTime() const
{
    return static_cast<float>(startUpFrames.size()) * secondsBetweenEmissions;
}

void LoopingStageTimeParticles::Resimulate(float timeAlive)
{
    if (timeAlive < 0.0f || frames.empty())
    {
        ShowNothing();
        return;
    }
    const float step = secondsBetweenEmissions;
    // A spacing of 0, or an age beyond any loop, is no whole number of emissions: the last one stands.
    const double emissions = std::floor(static_cast<double>(timeAlive) / step);
    auto k = static_cast<int64_t>(std::isfinite(emissions) ? std::min(emissions, 1e15) : 1e15);
    // With a creation time of 0 or less the start-up frames are skipped and the loop begins at age
    // 0.
    if (creationTime > 0.0f)
    {
        if (timeAlive < GetStartupTime())
        {
            // Float rounding can put k one past the last start-up frame; the clamp keeps the index
            // valid.
            const auto index = std::min(static_cast<size_t>(k), startUpFrames.size() - 1);
            ShowFrame(startUpFrames[index], timeAlive - static_cast<float>(k) * step);
            return;
        }
        // With a spacing of 0.5, 2 start-up frames and 3 loop frames, age 2.75 gives k 5, then 3,
        // so loop frame 0 is shown 0.25 after its emission.
        k -= static_cast<int64_t>(startUpFrames.size());
        timeAlive -= GetStartupTime();
    }
    const auto count = static_cast<int64_t>(frames.size());
    ShowFrame(frames[static_cast<size_t>(((k % count) + count) % count)],
              timeAlive - static_cast<float>(k) * step);
}

}  // namespace holms
