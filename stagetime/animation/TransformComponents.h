#pragma once

// Small designer components that shape a transform: mirror children, scale over a clock, move by a
// progress value, snap to another transform.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Mirrors every direct child's local scale on the chosen axes, once, on its first frame.
class FlipChild : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("flipX", flipX);
        v("flipY", flipY);
        v("flipZ", flipZ);
    }

    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;

private:
    bool hasFlipped = false;
};

/// Local scale = baseScale x (1 + scaleAmount x curve(clock time / curveDuration)).
class ScaleOverTimeCurve : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("baseScale", baseScale);
        v("scaleAmount", scaleAmount);
        v("curve", curve);
        v("curveDuration", curveDuration);
        v("timeScale", timeScale);
    }

    engine::Vector3 baseScale{1.0f};
    float scaleAmount = 0.0f;
    engine::AnimationCurve curve{
        std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.0f, 0.0f)}};
    /// Seconds of the clock that map to curve time 1.
    float curveDuration = 1.0f;
    TimeType timeScale = TimeType::RealTime;
};

/// Local position = startPosition + offset x percent (clamped to 0..1).
class ProgressTranslate : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("startPosition", startPosition);
        v("offset", offset);
        v("percent", percent);
    }

    engine::Vector3 startPosition{0.0f};
    engine::Vector3 offset{0.0f};
    float percent = 0.0f;
};

/// Snaps its object to a point in a target's space; only the editor asks it to.
class BakedMatchTransform : public engine::Behaviour
{
public:
    void BakeTransform();

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("matchRotation", matchRotation);
        v("offset", offset);
        v("friends", friends);
    }

    engine::Ref<engine::Transform> target;
    bool matchRotation = false;
    /// A point in the target's local space.
    engine::Vector3 offset{0.0f};
    /// Related components for the editor; not read in the game.
    std::vector<engine::Ref<BakedMatchTransform>> friends;
};

/// Editor tooling: the transform it mirrors; nothing in the game.
class EditModeMirrorTransform : public engine::Behaviour
{
public:
    engine::Transform* targetTransform() const { return _targetTransform.Get(); }
    void targetTransform(engine::Transform* value) { _targetTransform = value; }

    template <class V>
    void Fields(V& v)
    {
        v("_targetTransform", _targetTransform);
    }

private:
    engine::Ref<engine::Transform> _targetTransform;
};

}  // namespace holms
