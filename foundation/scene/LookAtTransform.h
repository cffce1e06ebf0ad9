#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// Turns its object towards a target every late frame (or every frame when `applyEarly`), optionally
/// keeping one world Euler axis as it was.
class LookAtTransform : public engine::Behaviour
{
public:
    enum class AxisLock : int32_t
    {
        NONE = 0,
        X = 1,
        Y = 2,
        Z = 3,
    };

    void Update() override;
    void LateUpdate() override;
    void Apply();

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("ignoreAxesRotation", ignoreAxesRotation);
        v("reverse", reverse);
        v("applyEarly", applyEarly);
    }

    engine::Ref<engine::Transform> target;
    AxisLock ignoreAxesRotation = AxisLock::NONE;
    /// Look directly away from the target.
    bool reverse = false;
    bool applyEarly = false;

private:
    engine::Vector3 lookPos{0.0f};
};
ENUM_NAMES(LookAtTransform::AxisLock, NONE, X, Y, Z)

}  // namespace holms
