/*
 * Declares a component that listens for load starts between Awake and OnDestroy and keeps at most
 * one fade running.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace holms
{
/// Fades a UI group out when a scene load begins.
class FadeCanvasOnLevelLoad : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("canvasToFade", canvasToFade);
        v("fadeDuration", fadeDuration);
    }

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::CanvasGroup> canvasToFade;
    // Length of the fade in seconds; 0 or less hides the group at once.
    float fadeDuration = 0.0f;

private:
    void HandleLoadSceneStarted();
    engine::Routine FadeOut(float duration);

    // The latest fade, stopped before another begins.
    engine::RoutineHandle fade;
};

}  // namespace holms
