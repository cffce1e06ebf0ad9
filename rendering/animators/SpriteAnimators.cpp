/*
 * Animates curves, sprite rotation, sprite colours and sorting layers. The flow control eases a
 * value and passes it to a curve animator, which writes it into new keys that travel along the
 * curve, so a change of flow moves down the target over time. The fade runs as a routine across
 * frames, while the sorting component keeps a renderer, its own fields and its child sprites in
 * agreement.
 */
#include "rendering/animators/SpriteAnimators.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/SortingLayer.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
// Shifts all keys by the same amount, which preserves their order and spacing. The keys are edited
// in a copy and take effect through SetKeys.
void AnimationCurveAnimator::TickCurve(engine::AnimationCurve& curve, float delta)
{
    std::vector<engine::Keyframe> keys = curve.GetKeys();
    for (engine::Keyframe& key : keys)
        key.time += delta;
    curve.SetKeys(std::move(keys));
}

void AnimationCurveAnimator::Update()
{
    TickCurve(curve, engine::Time::GetDeltaTime() * speed);
    // A new key enters at -step once the first key has reached 0. With a step of 0.1 and the first
    // key at 0.02, the new one goes in at -0.1, and no other follows until it has drifted to 0
    // itself.
    if (curve.GetLength() == 0 || curve.GetKeys().front().time >= 0.0f)
        curve.AddKey(-step, flow);
    // Drops at most one key per update, the oldest, once it has passed maxDuration, so the curve
    // does not grow without end.
    if (curve.GetLength() > 0 && curve.GetKeys().back().time > maxDuration)
        curve.RemoveKey(curve.GetLength() - 1);
    if (SplineCurveScaleMultModifier* target = targetCurve.Get())
        target->scaleCurve = curve;
}

void AnimationCurveAnimatorFlowControl::SetIsActivated(bool value)
{
    StoreActivation(_isActivated, value, OnActivated, OnDeactivated);
}

void AnimationCurveAnimatorFlowControl::Update()
{
    // The velocity field carries the easing from one update to the next, so switching in
    // mid-change bends the movement instead of restarting it.
    flow = engine::Mathf::SmoothDamp(flow, _isActivated ? 1.0f : 0.0f, velocity, lerpTime,
                                     std::numeric_limits<float>::infinity(), engine::Time::GetDeltaTime());
    // The animator receives the flow mapped through onOffRange, while the material properties
    // below receive the unmapped value.
    if (AnimationCurveAnimator* animator = curveAnimator.Get())
        animator->flow = onOffRange.GetValue(flow);
    if (RendererMaterialProperties* props = lerpProperties.Get())
        props->SetLerpValue(flow);
}

void RotateSprite::Update()
{
    // About the object's own forward axis: the turn is applied in local space, after the current rotation.
    engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(transform->GetLocalRotation() *
                                engine::QuaternionAngleAxis(-rotSpeed * engine::Time::GetDeltaTime(),
                                                            engine::Vector3(0.0f, 0.0f, 1.0f)));
}

void FadeSpriteRenderers::Begin()
{
    StartRoutine(Fade());
}

// Uses the colour captured for this sprite when the flag is set, and the shared one when it is not
// or when the index lies beyond the captured list.
engine::Color FadeSpriteRenderers::StartOf(size_t index) const
{
    return ignoreSingleFromColor && index < froms.size() ? froms[index] : from;
}

engine::Color FadeSpriteRenderers::EndOf(size_t index) const
{
    return ignoreSingleToColor && index < tos.size() ? tos[index] : to;
}

engine::Routine FadeSpriteRenderers::Fade()
{
    const auto currentColours = [this]
    {
        std::vector<engine::Color> colours;
        // An empty target still adds a colour, so that the captured lists keep the same indices as
        // targets.
        for (const auto& target : targets)
            colours.push_back(target ? target->color : engine::Color());
        return colours;
    };
    // Both captures come before the loop's first write; taken later, they would record colours the
    // fade had already changed.
    if (ignoreSingleFromColor)
        froms = currentColours();
    if (ignoreSingleToColor)
        tos = currentColours();
    float t = 0.0f;
    // A time of 0 or less skips the loop, so the division by it never runs and the sprites go
    // straight to their end colours.
    while (t < time)
    {
        for (size_t i = 0; i < targets.size(); ++i)
        {
            // Looked up again on each pass, because a sprite may disappear while the routine waits
            // between frames.
            if (engine::SpriteRenderer* sprite = targets[i].Get())
                sprite->color = engine::Lerp(StartOf(i), EndOf(i), t / time);
        }
        t += engine::Time::GetDeltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    // The loop can stop short of the end: with a time of 1 and frames of 0.4 it draws at 0, 0.4
    // and 0.8, then leaves at 1.2. This pass sets the exact end colour.
    for (size_t i = 0; i < targets.size(); ++i)
    {
        if (engine::SpriteRenderer* sprite = targets[i].Get())
            sprite->color = EndOf(i);
    }
    if (onComplete)
        onComplete();
}

void SortingLayerExposed::OnEnable()
{
    // Rebuilt on each enable, so sprites added to the hierarchy later are not picked up until the
    // component is enabled again.
    childRenderers.clear();
    for (engine::SpriteRenderer* sprite :
         GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        childRenderers.emplace_back(sprite);
}

void SortingLayerExposed::ReadBack(const engine::Renderer& renderer)
{
    sortingLayer = engine::SortingLayer::IDToName(renderer.sortingLayerID);
    layerID = static_cast<float>(renderer.sortingLayerID);
    orderInLayer = static_cast<float>(renderer.sortingOrder);
}

void SortingLayerExposed::Start()
{
    // Takes the layer from the renderer but not the order, so the next Update writes the
    // orderInLayer field onto the renderer.
    if (const engine::Renderer* renderer = GetComponent<engine::Renderer>())
    {
        sortingLayer = engine::SortingLayer::IDToName(renderer->sortingLayerID);
        layerID = static_cast<float>(renderer->sortingLayerID);
    }
    ApplyToChildren();
}

void SortingLayerExposed::Update()
{
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    // Fractions round up, so 2.1 becomes 3. After a change ReadBack stores the whole numbers in
    // the fields.
    const int layer = engine::Mathf::CeilToInt(layerID);
    const int order = engine::Mathf::CeilToInt(orderInLayer);
    if (renderer->sortingLayerID != layer || renderer->sortingOrder != order)
    {
        renderer->sortingLayerID = layer;
        renderer->sortingOrder = order;
        ReadBack(*renderer);
        EventExtensions::CallSafe(OnSortUpdated);
    }
    // Runs even when nothing changed, which brings back children whose layer was altered
    // elsewhere.
    ApplyToChildren();
}

void SortingLayerExposed::ApplyToChildren()
{
    const engine::Renderer* own = GetComponent<engine::Renderer>();
    if (!applyToChildren || !own)
        return;
    for (const auto& child : childRenderers)
    {
        engine::Renderer* renderer = child.Get();
        // Children take over the layer but keep their own sortingOrder. The component's own
        // renderer can be in the list and is skipped.
        if (renderer && renderer != own && !renderer->GetComponent<IgnoreSortingLayerExposedParent>())
            renderer->sortingLayerID = own->sortingLayerID;
    }
}

}  // namespace holms
