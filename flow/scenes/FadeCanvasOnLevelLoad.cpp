/*
 * Brings a canvas group's alpha to 0 when the loading screen announces a new load, over several
 * frames if it can and at once otherwise.
 */
#include "flow/scenes/FadeCanvasOnLevelLoad.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void FadeCanvasOnLevelLoad::Awake()
{
    GameLoadingScreen::OnLoadSceneStarted.Add(this, &FadeCanvasOnLevelLoad::HandleLoadSceneStarted);
}

void FadeCanvasOnLevelLoad::OnDestroy()
{
    GameLoadingScreen::OnLoadSceneStarted.Remove(this, &FadeCanvasOnLevelLoad::HandleLoadSceneStarted);
}

void FadeCanvasOnLevelLoad::HandleLoadSceneStarted()
{
    engine::CanvasGroup* group = canvasToFade.Get();
    if (!group)
        return;
    // Stopping the old fade keeps two routines from writing the same alpha; the new one starts
    // from the value reached so far.
    StopRoutine(fade);
    const engine::GameObject* object = GetGameObject();
    // With a duration of 0 the loop in FadeOut would never run and the alpha would stay unchanged,
    // so it is written here.
    if (fadeDuration <= 0.0f || !object || !object->GetActiveInHierarchy())
    {
        group->alpha = 0.0f;
        return;
    }
    fade = StartRoutine(FadeOut(fadeDuration));
}

engine::Routine FadeCanvasOnLevelLoad::FadeOut(float duration)
{
    const float start = canvasToFade ? canvasToFade->alpha : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        elapsed += engine::Time::GetDeltaTime();
        // Looked up again each frame, since the group may be destroyed while the routine waits.
        engine::CanvasGroup* group = canvasToFade.Get();
        if (!group)
            co_return;
        // The fade's ease: a quick start that settles (quadratic out).
        group->alpha = engine::Ease(engine::EasingType::easeOutQuad, start, 0.0f, elapsed / duration);
        co_await engine::NextFrame{};
    }
}

}  // namespace holms
