#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// Plays stage time from where it stands to an end time, shaped by a curve, with the player's input
/// blocked (`CINEMATIC`) from construction until clean-up.
///
/// Play time grows by speed-scaled seconds and is compared with distance ÷ speed, so a cinematic lasts
/// distance ÷ speed² real seconds and its delay `delay` ÷ `speed`; content is tuned to this.
class StageTimeController_Cinematic : public IStageTimeController
{
public:
    struct CinematicData
    {
        /// The defaults: letterboxed, no delay, speed 1, end time 0, and no curve.
        static CinematicData Default() { return CinematicData(); }

        template <class V>
        void Fields(V& v)
        {
            v("doLetterbox", doLetterbox);
            v("delay", delay);
            v("speed", speed);
            v("endTime", endTime);
            v("smoothing", smoothing);
        }

        /// Carried with the data; the letterbox follows the `CINEMATIC` input block.
        bool doLetterbox = true;
        /// Before time moves, in speed-scaled seconds.
        float delay = 0.0f;
        float speed = 1.0f;
        /// The stage time to play to.
        float endTime = 0.0f;
        /// Maps play progress (0..1) to distance progress. Users supply one; without keys the progress
        /// is linear.
        engine::AnimationCurve smoothing;
    };

    /// Starts from the stage time now and blocks input. `onFinished` is raised once, at clean-up; with an
    /// `owner` it is dropped if that object is destroyed first.
    explicit StageTimeController_Cinematic(const CinematicData& data, std::function<void()> onFinished = {},
                                           const engine::Object* owner = nullptr);

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// The limits are ignored.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    /// Unblocks input and raises `OnFinished`; runs once however often it is called.
    void CleanUp() override;
    /// Finishes once the play time has passed distance ÷ speed.
    void OnPostUpdate(float currentStageTime) override;

    /// Takes the cinematic off the manager when it is still the pushed controller, else cleans it up.
    void Finish();

    engine::Event<> OnFinished;
    CinematicData data;
    float startTime = 0.0f;
    /// Speed-scaled seconds since the delay ended (negative during the delay).
    float playTime = 0.0f;

private:
    /// A speed that is not positive (or a distance that is not a number) would never finish.
    bool IsPlayable() const;
    float Distance() const;

    bool _isFocused = false;
    bool cleanedUp = false;
    engine::Subscription finishedSubscription;
};

}  // namespace holms
