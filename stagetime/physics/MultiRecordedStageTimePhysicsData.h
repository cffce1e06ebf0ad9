#pragma once

#include <span>
#include <vector>

#include "engine/content/DataAsset.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/physics/QuantTx.h"

namespace holms
{
/// The recorded poses of several bodies (or cloth vertices) recorded together, one list per body in
/// the owner's body order, sample k at physics time k * `step`.
class MultiRecordedStageTimePhysicsData : public engine::DataAsset
{
public:
    class QuantTxList
    {
    public:
        QuantTxList() = default;
        explicit QuantTxList(std::vector<QuantTx> poses) : transforms(std::move(poses)) {}

        int Length() const { return static_cast<int>(transforms.size()); }
        /// The default pose for an index outside the list.
        QuantTx Get(int index) const;
        /// Ignored for an index outside the list.
        void Set(int index, const QuantTx& value);
        QuantTx CalculateAtTime(float step, float time, bool looped) const;
        /// The first sample whose height is below `height`, or the length when there is none.
        int FirstIndexBelow(float height) const;

        template <class V>
        void Fields(V& v)
        {
            v("transforms", transforms);
        }

        std::vector<QuantTx> transforms;
    };

    /// Samples of the first body; 0 without one.
    int GetFrameCount() const;
    /// True when some body has poses.
    bool HasData() const;
    bool HasData(int index) const;
    /// `duration` = the longest list times `step`.
    void UpdateDuration();
    /// The physics time to sample for `time`: held inside the playback range, or wrapped around it when
    /// looped (every second pass backwards with `pingPong`).
    float GetClampedTime(float time) const;
    /// The default pose, with a logged error, for a body that is not recorded.
    QuantTx CalculateAtTime(int index, float time) const;
    /// Cuts every body at the same samples: the part of the longest list that `range` covers.
    void Trim(const FloatRange& range);

    template <class V>
    void Fields(V& v)
    {
        v("looped", looped);
        v("pingPong", pingPong);
        v("step", step);
        v("duration", duration);
        v("playbackRange", playbackRange);
        v("transformHistories", transformHistories);
    }

    bool looped = false;
    bool pingPong = false;
    /// Physics seconds between two samples.
    float step = 0.15f;
    /// Physics seconds of the longest list.
    float duration = 0.0f;
    /// Fractions of `duration`.
    FloatRange playbackRange{0.0f, 1.0f};
    std::vector<QuantTxList> transformHistories;

private:
    int MaxLength() const;
};

}  // namespace holms
