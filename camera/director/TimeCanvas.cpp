/*
 * Smooths the elastic input strength into a camera blend weight. Input that is missing, blocked or
 * unfocused counts as a target of 0, so the lean eases out instead of cutting off.
 */
#include "camera/director/TimeCanvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
void TimeCanvas::Update()
{
    if (!engine::Application::IsPlaying())
    {
        const auto* old = dynamic_cast<const CameraControllerSettings*>(dep_focusPowah.focusCamera.Get());
        ApplyCameraDeltaSettings* deltas = cameraFocus.cameraDeltas.Get();
        if (old && deltas)
        {
            deltas->settings = old->RawSettings();
            cameraFocus.cameraBlendCurve = dep_focusPowah.cameraBlendCurve;
            // Clearing the old reference ends the move: the next update finds nothing to cast and
            // leaves later edits alone.
            dep_focusPowah.focusCamera.Reset();
        }
        return;
    }
    float strength = 0.0f;
    const HolmInputManager* input = HolmInputManager::instance();
    if (input && !input->IsBlocked() && input->isFocused())
        strength = std::fabs(HolmInputManager::GetElasticStrength());
    // At speed 3 and a 0.02 s frame, 6% of the gap closes: 0 towards 1 gives 0.06, then 0.1164.
    currentForce = engine::Mathf::Lerp(currentForce, strength, engine::Time::GetDeltaTime() * lerpSpeed);
    editorViz = currentForce;
    cameraFocus.SetWeightDirect(currentForce);
}

}  // namespace holms
