/*
 * Relays the credits animation's calls to listeners and, if so configured, schedules the next
 * scene load when no canvas is showing.
 */
#include "flow/levels/Credits.h"

#include "engine/log/Log.h"
#include "flow/scenes/LoadLevelFromAnimation.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
void Credits::CreditsStarted()
{
    EventExtensions::CallSafe(OnCreditsStarted);
    const engine::Canvas* shown = canvas.Get();
    if (!hackEndGameIfCanvasIsDisabled || (shown && shown->IsActiveAndEnabled()))
        return;
    // The callback captures this reference instead of the component and resolves it only after the
    // delay, so it does not rely on the credits object still existing and can report a loader that
    // has gone.
    engine::Ref<LoadLevelFromAnimation> loader = levelLoad;
    TaskRunner::DoAfterDelay(delay,
                             [loader]
                             {
                                 if (LoadLevelFromAnimation* load = loader.Get())
                                     load->DoLoadLevelFromAnimation();
                                 else
                                     engine::LogError("The credits have no level loader to move on with");
                             });
}

void Credits::CreditsStopping(float duration)
{
    EventExtensions::CallSafe(OnCreditsStopping, duration);
}

}  // namespace holms
