/*
 * Writes transforms straight from component fields. The scale and translate components recompute
 * their result from stored base values each frame, so nothing accumulates; the flip changes its
 * children in place and therefore needs a flag to run once; the bake runs only when called.
 */
#include "stagetime/animation/TransformComponents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void FlipChild::Update()
{
    if (hasFlipped)
        return;
    engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
    {
        engine::Transform* child = transform->GetChild(i);
        engine::Vector3 scale = child->GetLocalScale();
        if (flipX)
            scale.x = -scale.x;
        if (flipY)
            scale.y = -scale.y;
        if (flipZ)
            scale.z = -scale.z;
        child->SetLocalScale(scale);
    }
    // Without this flag the next frame would negate the scales again and undo the mirroring.
    // Children added later keep their own scale.
    hasFlipped = true;
}

void ScaleOverTimeCurve::Update()
{
    // A duration of 0 or less reads the curve at 0 instead of dividing by it.
    const float t = curveDuration > 0.0f ? StageTimeManager::GetTime(timeScale) / curveDuration : 0.0f;
    GetTransform()->SetLocalScale(baseScale * (1.0f + scaleAmount * curve.Evaluate(t)));
}

void ProgressTranslate::Update()
{
    GetTransform()->SetLocalPosition(startPosition + offset * std::clamp(percent, 0.0f, 1.0f));
}

void BakedMatchTransform::BakeTransform()
{
    const engine::Transform* to = target.Get();
    if (!to)
        return;
    // The offset goes through the target's whole transform, so its rotation and scale also shift
    // the resulting world position.
    GetTransform()->SetPosition(to->TransformPoint(offset));
    if (matchRotation)
        GetTransform()->SetRotation(to->GetRotation());
}

}  // namespace holms
