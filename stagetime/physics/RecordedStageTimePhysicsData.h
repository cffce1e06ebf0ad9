#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/physics/QuantTx.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// The recorded poses of one body, sample k at physics time k * `step`.
class RecordedStageTimePhysicsData : public engine::DataAsset
{
public:
    /// Builds one pose list from a running simulation, one sample per step of physics time.
    class Recorder
    {
    public:
        Recorder(float step, const engine::Transform* initial);
        Recorder(float step, const engine::Vector3& position, const engine::Quaternion& rotation);

        /// True when a push at `time` would add poses.
        bool WillTick(float time) const;
        void Push(const engine::Transform* transform, float time);
        /// Adds the pose once `time` (physics seconds since the recording began) lies more than a step
        /// past the next sample's slot, filling the gap by blending from the last pose towards it.
        void Push(const engine::Vector3& position, const engine::Quaternion& rotation, float time);
        std::vector<QuantTx> Capture() const { return list; }
        /// More than three poses, and the last two less than about 3 mm apart.
        bool IsAtRest() const;
        /// The last pose; the default pose when there is none.
        QuantTx LastStep() const;

        /// Most poses one push may add, so that a wild time cannot exhaust memory.
        static constexpr int kMaxPosesPerPush = 100000;

    private:
        std::vector<QuantTx> list;
        float step = 0.0f;
    };

    /// `time` held inside the playback range.
    float GetClampedTime(float time) const;
    QuantTx CalculateAtTime(float time) const;
    /// Keeps only the part of the recording that `range` covers, as fractions of its length.
    void Trim(const FloatRange& range);

    template <class V>
    void Fields(V& v)
    {
        v("looped", looped);
        v("step", step);
        v("transformHistory", transformHistory);
        v("playbackRange", playbackRange);
    }

    bool looped = false;
    /// Physics seconds between two samples.
    float step = 0.1f;
    std::vector<QuantTx> transformHistory;
    /// Fractions of the recording's length.
    FloatRange playbackRange{0.0f, 1.0f};
};

}  // namespace holms
