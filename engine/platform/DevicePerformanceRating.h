#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine
{
/// The device performance scoring package: a component whose detection scores the device and keeps the
/// scores as static values. The stand-in's device has no benchmark to run: its measured scores are what
/// the platform (or a test) says about it (`SetMeasuredScores`, all 0 until then), and a detection copies
/// them into the published scores and counts itself. Everything is back to 0 at `Engine::Reset`.
class DevicePerformanceRating : public Behaviour
{
public:
    struct Scores
    {
        float average = 0.0f;
        float cpu = 0.0f;
        float gpu = 0.0f;
        float memory = 0.0f;
        float total = 0.0f;
    };

    /// The package's name, as its category in the debug panel's system information.
    static constexpr const char* PackageName = "DevicePerformanceRating";

    /// Scores the device and publishes the result.
    void RunDetection();
    /// The package's account of the published scores, for the log.
    std::string GetQualityDescription() const;

    /// The published scores: 0 until a detection ran.
    static const Scores& GetScores();
    static float GetAverageScore() { return GetScores().average; }
    static float GetCPUScore() { return GetScores().cpu; }
    static float GetGPUScore() { return GetScores().gpu; }
    static float GetMemoryScore() { return GetScores().memory; }
    static float GetTotalScore() { return GetScores().total; }
    static int GetDetectionCount();

    /// What the device would score when detected.
    static void SetMeasuredScores(const Scores& scores);
};

}  // namespace engine
