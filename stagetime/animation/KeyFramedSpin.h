#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
/// Turns through a list of (clock time, angle) keys, eased between neighbours by `easeCurve`, holding
/// the first angle before the first key and the last after the last.
class KeyFramedSpin : public engine::Behaviour
{
public:
    struct RotationKeyFrame
    {
        template <class V>
        void Fields(V& v)
        {
            v("syncPoint", syncPoint);
            v("time", time);
            v("rot", rot);
        }

        /// Where the editor takes `time` from.
        StageTimeHoldSyncPoint syncPoint;
        float time = 0.0f;
        /// Degrees.
        float rot = 0.0f;
    };

    void Update() override;

    /// Degrees at a clock reading; 0 without keys. Keys are in increasing time.
    float CalculateRotation(float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("axis", axis);
        v("timeType", timeType);
        v("easeCurve", easeCurve);
        v("keyFrames", keyFrames);
    }

    engine::Vector3 axis = engine::Vector3(0.0f, 1.0f, 0.0f);
    TimeType timeType = TimeType::StageTime;
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<RotationKeyFrame> keyFrames;
};

}  // namespace holms
