#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Canvas.h"

namespace holms
{
class LoadLevelFromAnimation;

/// The credits roll's announcements, called by the credits animation; heard by the outro music. In a
/// build whose credits canvas is switched off it can also move on to the next scene by itself.
class Credits : public engine::Behaviour
{
public:
    /// Announces the roll; with `hackEndGameIfCanvasIsDisabled` and no enabled canvas, has `levelLoad`
    /// load its scene `delay` seconds later.
    void CreditsStarted();
    /// Announces that the roll ends in `duration` seconds.
    void CreditsStopping(float duration);

    template <class V>
    void Fields(V& v)
    {
        v("hackEndGameIfCanvasIsDisabled", hackEndGameIfCanvasIsDisabled);
        v("canvas", canvas);
        v("levelLoad", levelLoad);
        v("delay", delay);
    }

    static inline engine::Event<> OnCreditsStarted;
    static inline engine::Event<float> OnCreditsStopping;

    bool hackEndGameIfCanvasIsDisabled = false;
    /// None counts as disabled.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<LoadLevelFromAnimation> levelLoad;
    /// Seconds, on the task runner.
    float delay = 1.0f;
};

}  // namespace holms
