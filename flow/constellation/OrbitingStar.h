#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
/// One star of a constellation's star pair: it circles its parent at a radius, about one axis, and eases
/// its speed in each time its rotation is switched on. Placed late in every frame.
class OrbitingStar : public engine::Behaviour
{
public:
    enum class Axis : int32_t
    {
        X = 0,
        Y = 1,
        Z = 2,
    };

    /// How a collapse speeds the stars up; carried along to the stars, whose collapse itself is their
    /// animator's flag.
    struct SpeedUpData
    {
        template <class V>
        void Fields(V& v)
        {
            v("duration", duration);
            v("radiusCurve", radiusCurve);
            v("speedMultiplier", speedMultiplier);
            v("speedUpCurve", speedUpCurve);
            v("scaleCurve", scaleCurve);
        }

        float duration = 2.0f;
        engine::AnimationCurve radiusCurve = AnimationCurveUtils::EaseInDown();
        float speedMultiplier = 3.0f;
        engine::AnimationCurve speedUpCurve = AnimationCurveUtils::EaseOut();
        engine::AnimationCurve scaleCurve;
    };

    void LateUpdate() override;

    bool rotationEnabled() const { return _rotationEnabled; }
    /// Stores it, sets the active flag, shows `enableWhenRotating` exactly while rotating, and when
    /// switching off restarts the ease-in for the next start.
    void rotationEnabled(bool value);
    /// The current and the starting angle, degrees.
    void SetRotation(float rotation) { currentRotation = startingRotation = rotation; }
    /// Sets the collapsing flag, when the star is active and enabled.
    void Collapse(const SpeedUpData& data);

    bool animIsActive() const;
    void animIsActive(bool value);
    bool animIsCollapsing() const;
    void animIsCollapsing(bool value);

    /// Step 1 of the orbit only: advances the angle by one frame of `deltaSeconds` while rotating.
    void AdvanceRotation(float deltaSeconds);
    /// Steps 2 and 3: puts `tx` at the current angle and scale.
    void Place() const;
    /// The local position at an angle, before the radius: the base vector turned about the axis.
    static engine::Vector3 Direction(Axis axis, float degrees);

    template <class V>
    void Fields(V& v)
    {
        v("tx", tx);
        v("rotateAround", rotateAround);
        v("startingRotation", startingRotation);
        v("radius", radius);
        v("radiusMultiplier", radiusMultiplier);
        v("degreesPerSecond", degreesPerSecond);
        v("rotationStartCurve", rotationStartCurve);
        v("rotationStartDuration", rotationStartDuration);
        v("scale", scale);
        v("accelTimer", accelTimer);
        v("currentRotation", currentRotation);
        v("_rotationEnabled", _rotationEnabled);
        v("animator", animator);
        v("booleanIsActive", booleanIsActive);
        v("booleanIsCollapsing", booleanIsCollapsing);
        v("enableWhenRotating", enableWhenRotating);
    }

    /// The transform that is moved; without it the star does nothing.
    engine::Ref<engine::Transform> tx;
    Axis rotateAround = Axis::Z;
    /// Degrees.
    float startingRotation = 0.0f;
    float radius = 10.0f;
    float radiusMultiplier = 1.0f;
    float degreesPerSecond = 90.0f;
    /// Scales the speed over the first `rotationStartDuration` seconds of rotation.
    engine::AnimationCurve rotationStartCurve = AnimationCurveUtils::EaseInOut();
    float rotationStartDuration = 1.0f;
    /// Uniform local scale of `tx`; below 0.001 the star is not placed at all.
    float scale = 1.0f;
    /// Seconds since rotation was last switched on.
    float accelTimer = 0.0f;
    /// Degrees.
    float currentRotation = 0.0f;
    bool _rotationEnabled = false;
    engine::Ref<engine::Animator> animator;
    int32_t booleanIsActive = 0;
    int32_t booleanIsCollapsing = 0;
    /// Shown only while the star rotates.
    std::vector<engine::Ref<engine::GameObject>> enableWhenRotating;

    static constexpr float MIN_SCALE = 0.001f;
};
ENUM_NAMES(OrbitingStar::Axis, X, Y, Z)

}  // namespace holms
