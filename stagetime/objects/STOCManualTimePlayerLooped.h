#pragma once

#include "stagetime/objects/STOCManualTimePlayer.h"

namespace holms
{
/// A manual player that plays its first `loopDuration` seconds once and then repeats the time between
/// `loopDuration` and twice it, so a lead-in is followed by an endless loop.
class STOCManualTimePlayerLooped : public STOCManualTimePlayer
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        STOCManualTimePlayer::Fields(v);
        v("loopDuration", loopDuration);
    }

    /// Controller seconds; 0 plays on without looping.
    float loopDuration = 0.0f;
};

}  // namespace holms
