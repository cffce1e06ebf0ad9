#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldBounds.h"
#include "stagetime/particles/RecordedParticleEmissionFrame.h"

namespace holms
{
/// A particle loop recorded in advance: a snapshot of the effect and of its collision sub-emitter at
/// every emission step from `startStageTime` on. With `hasNonLoopingIntro` the first half of the frames
/// plays once and the second half loops; otherwise all frames loop.
class RecordedParticleLoop : public engine::DataAsset
{
public:
    /// The snapshots for `stageTime` (null before `startStageTime` or without frames; the collision
    /// frame also when the collision list is too short) and the seconds into their step.
    float GetFrameForStageTime(float stageTime, const RecordedParticleEmissionFrame*& frame,
                               const RecordedParticleEmissionFrame*& collisionFrame) const;
    bool IsSameFrameSteppingForwards(float newStageTime, float previousStageTime) const;

    template <class V>
    void Fields(V& v)
    {
        v("emissionLoops", emissionLoops);
        v("secondsBetweenEmissions", secondsBetweenEmissions);
        v("loopDuration", loopDuration);
        v("particleSystemSeed", particleSystemSeed);
        v("hasNonLoopingIntro", hasNonLoopingIntro);
        v("startStageTime", startStageTime);
        v("recordedFrames", recordedFrames);
        v("recordedCollisionFrames", recordedCollisionFrames);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("emissionLoops", emissionLoops, 0, kMaxEmissionLoops);
        bounds("loopDuration", loopDuration, 0.0f, kMaxLoopSeconds);
    }
    /// Each loop is emitted and warmed through at the start, a frame for each spacing of a loop.
    static constexpr int32_t kMaxEmissionLoops = 1000;
    static constexpr float kMaxLoopSeconds = 3600.0f;

    int32_t emissionLoops = 6;
    /// Seconds of one recorded step.
    float secondsBetweenEmissions = 0.25f;
    float loopDuration = 1.0f;
    uint32_t particleSystemSeed = 0;
    bool hasNonLoopingIntro = false;
    /// Clock value at which frame 0 begins.
    float startStageTime = 0.0f;
    std::vector<RecordedParticleEmissionFrame> recordedFrames;
    std::vector<RecordedParticleEmissionFrame> recordedCollisionFrames;
};

}  // namespace holms
