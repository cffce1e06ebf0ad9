/*
 * Passes scores from a measured set to a published set, both in one shared record.
 * SetMeasuredScores fills the first, RunDetection copies it to the second, and the getters read
 * only the second. New measurements therefore stay invisible until the next detection.
 */
#include "engine/platform/DevicePerformanceRating.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct RatingState
{
    DevicePerformanceRating::Scores measured;
    DevicePerformanceRating::Scores published;
    int detections = 0;
};

RatingState& GetRatingState()
{
    // Allocated once and never freed, so the reference stays valid even during static destruction.
    // The hook captures the pointer and resets the object in place.
    static RatingState* state = []
    {
        auto* created = new RatingState;
        Engine::AddResetHook([created] { *created = RatingState{}; });
        return created;
    }();
    return *state;
}
}  // namespace

void DevicePerformanceRating::RunDetection()
{
    RatingState& state = GetRatingState();
    state.published = state.measured;
    ++state.detections;
}

std::string DevicePerformanceRating::GetQualityDescription() const
{
    const Scores& scores = GetScores();
    return fmt::format(
        "Device performance (detections {}): average {}, processor {}, graphics {}, memory {}, "
        "total {}",
        GetRatingState().detections, scores.average, scores.cpu, scores.gpu, scores.memory, scores.total);
}

const DevicePerformanceRating::Scores& DevicePerformanceRating::GetScores()
{
    return GetRatingState().published;
}

int DevicePerformanceRating::GetDetectionCount()
{
    return GetRatingState().detections;
}

void DevicePerformanceRating::SetMeasuredScores(const Scores& scores)
{
    GetRatingState().measured = scores;
}

}  // namespace engine
