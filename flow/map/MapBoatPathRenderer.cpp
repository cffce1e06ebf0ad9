/*
 * Each frame this lays the drawn line around the boat, limits it to the route's start and its
 * unlocked stretch, and splits its colours at the boat; it then feeds the boat's animator and sets
 * the visual's offset. The selection, flip and arrival handlers only record state, which
 * LateUpdate reads to choose how the offset is blended. previousOffset is the last settled offset
 * and stays fixed during a blend, as its starting end.
 */
#include "flow/map/MapBoatPathRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "foundation/math/FloatRange.h"
#include "foundation/scene/AnimationUtils.h"
#include "rendering/lines/LineRendererSpline.h"
#include "splines/SplineObject.h"

namespace holms
{
void MapBoatPathRenderer::Start()
{
    GameLevelsInputController::OnFlipToNewSequence.Add(this, &MapBoatPathRenderer::OnFlip);
    GameLevelsInputController::OnArrivedAtNewSequence.Add(this, &MapBoatPathRenderer::OnArrived);
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &MapBoatPathRenderer::OnSelected);
}

void MapBoatPathRenderer::OnDestroy()
{
    GameLevelsInputController::OnFlipToNewSequence.Remove(this, &MapBoatPathRenderer::OnFlip);
    GameLevelsInputController::OnArrivedAtNewSequence.Remove(this, &MapBoatPathRenderer::OnArrived);
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this, &MapBoatPathRenderer::OnSelected);
}

void MapBoatPathRenderer::OnSelected(HolmReferenceObject* prev, HolmReferenceObject* selected)
{
    // On the first selection there is nothing to slide from, so the visual snaps to the marker.
    // Later changes leave previousOffset alone, and LateUpdate blends away from it.
    if (!prev && selected)
    {
        previousOffset = selected->splineOffsetForBoat;
        if (SmoothSplineFollowOffset* visual = visualBoatOffset.Get())
            visual->SnapTo(previousOffset);
    }
    activeHolm.Reset(selected);
}

void MapBoatPathRenderer::OnFlip(HolmReferenceObject*)
{
    AnimationUtils::SafeSetBool(boatAnimator, boolIsTravelling, true);
    travelling = true;
}

void MapBoatPathRenderer::OnArrived(HolmReferenceObject*)
{
    AnimationUtils::SafeSetBool(boatAnimator, boolIsTravelling, false);
    travelling = false;
}

// Key times are rescaled, values are kept. With midPoint 0.25, a pre key at 0.6 lands at 0.15 and
// a post key at 0.4 lands at 0.25 + 0.75 * 0.4 = 0.55.
void MapBoatPathRenderer::StitchGradients(engine::Gradient& colorGradient, float midPoint) const
{
    std::vector<engine::GradientAlphaKey> alphas;
    std::vector<engine::GradientColorKey> colours;
    for (const auto& key : preGradient.GetAlphaKeys())
        alphas.emplace_back(key.alpha, key.time * midPoint);
    const auto& postAlphas = postGradient.GetAlphaKeys();
    // Starts at 1 because a first post key at time 0 would land on midPoint, where a pre key at
    // time 1 already lies. The colour loop below does the same.
    for (size_t i = 1; i < postAlphas.size(); ++i)
        alphas.emplace_back(postAlphas[i].alpha, midPoint + (1.0f - midPoint) * postAlphas[i].time);
    for (const auto& key : preGradient.GetColorKeys())
        colours.emplace_back(key.color, key.time * midPoint);
    const auto& postColours = postGradient.GetColorKeys();
    for (size_t i = 1; i < postColours.size(); ++i)
        colours.emplace_back(postColours[i].color, midPoint + (1.0f - midPoint) * postColours[i].time);
    colorGradient.SetKeys(std::move(colours), std::move(alphas));
}

void MapBoatPathRenderer::LateUpdate()
{
    const GameLevelsManager* manager = GameLevelsManager::instance();
    const GameLevelsInputController* controller = manager ? manager->inputController.Get() : nullptr;
    SmoothSplineFollowOffset* visual = visualBoatOffset.Get();
    LineRendererSpline* path = pathRenderer.Get();
    if (boat && path)
    {
        const float b = visual ? visual->lastSplinePosition : boat->splinePosition().offset();
        const HolmReferenceObject* selected = controller ? controller->selectedHolm() : nullptr;
        // Without a selected marker or its memory, completion counts as full and the whole
        // maxOffset is allowed.
        const float c =
            selected && selected->memory() ? selected->memory()->GetCompletionPercent(false) : 1.0f;
        const float start = splineStartingPoint ? splineStartingPoint->splinePosition().offset() : 0.0f;
        const MemoryCluster* unlocked = manager ? manager->GetHighestUnlockedMemoryGroup() : nullptr;
        const float u =
            unlocked && unlocked->splineZone ? unlocked->splineZone->splinePosition().offset() : 0.0f;
        // The nearer limit wins at each end. With start 0, minOffset 1, b 5 and maxDistance 10,
        // from is max(-1, -5) = -1; with u 8, c 0.5 and maxOffset 4, to is min(10, 15) = 10.
        const float from = std::max(start - minOffset, b - maxDistance);
        const float to = std::min(u + c * maxOffset, b + maxDistance);
        // Multiplying by the inverse length turns route offsets into fractions of the spline.
        const float inverse = boat->splinePosition().splineInverseLength();
        path->SetSplineArea(FloatRange(from * inverse, to * inverse));
        if (engine::LineRenderer* line = path->line.Get())
        {
            engine::Gradient gradient = line->colorGradient;
            StitchGradients(gradient, FloatRange(from, to).GetParamUnsafe(b));
            line->colorGradient = gradient;
        }
    }
    // Rebinding comes before the float writes below, since writes to an animator that is not bound
    // are skipped.
    if (engine::Animator* animator = boatAnimator.Get(); animator && !animator->IsInitialized())
        animator->Rebind();
    const HolmReferenceObject* active = activeHolm.Get();
    if (!active)
    {
        // With no active marker the animator is given distance 1 and the visual's offset stays as
        // it is.
        AnimationUtils::SafeSetFloat(boatAnimator, floatHolmDistance, 1.0f);
        return;
    }
    // The distance is signed: the animator gets its magnitude, while the travelling blend clamps
    // the signed value, so a negative one counts as 0.
    const float d = manager ? manager->GetClusterBoatDistance(active->memory()) : 0.0f;
    AnimationUtils::SafeSetFloat(boatAnimator, floatHolmDistance, std::fabs(d));
    if (!visual)
        return;
    // A custom tween takes precedence over travelling and runs from previousOffset at ratio 0 to
    // the target's offset at 1. When neither applies, the offset settles on the active marker.
    // While travelling it nears that marker as the distance falls: from 2 to 6 at distance 0.25 it
    // is 6 - 4 * 0.25 = 5.
    if (controller && controller->IsCustomTweening())
    {
        const HolmReferenceObject* target = controller->GetCustomTweenTarget();
        if (target)
            visual->splineOffset = engine::Mathf::Lerp(previousOffset, target->splineOffsetForBoat,
                                                       controller->GetCustomTweenRatio());
    }
    else if (!travelling)
        previousOffset = visual->splineOffset = active->splineOffsetForBoat;
    else
        visual->splineOffset =
            engine::Mathf::Lerp(active->splineOffsetForBoat, previousOffset, std::clamp(d, 0.0f, 1.0f));
}

}  // namespace holms
