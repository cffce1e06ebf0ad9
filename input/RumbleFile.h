#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "input/HapticControl.h"
#include "input/RumbleCurve.h"

namespace holms
{
/// One authored controller rumble: five channels over `duration` seconds of playback. Of the channels
/// only the overall amplitude reaches the pads; the band channels are carried for pads that could use
/// them. Shared, read-only content; `RumbleFilePlayer` plays it.
class RumbleFile : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("id", id);
        v("duration", duration);
        v("ampCurve", ampCurve);
        v("hiAmpCurve", hiAmpCurve);
        v("loAmpCurve", loAmpCurve);
        v("hiFreqCurve", hiFreqCurve);
        v("loFreqCurve", loFreqCurve);
        v("useHapticOnIOS", useHapticOnIOS);
        v("hapticFeedback", hapticFeedback);
        v("hapticDelay", hapticDelay);
    }

    /// Display name.
    std::string id;
    /// Seconds; a file of 0 or less never plays.
    float duration = 1.0f;
    /// Overall amplitude, 0..1.
    RumbleCurve ampCurve;
    /// High-band amplitude, 0..1.
    RumbleCurve hiAmpCurve;
    /// Low-band amplitude, 0..1.
    RumbleCurve loAmpCurve;
    /// High-band frequency, Hz.
    RumbleCurve hiFreqCurve;
    /// Low-band frequency, Hz.
    RumbleCurve loFreqCurve;
    /// The iOS haptic wanted with this rumble; carried, not played, in this build.
    bool useHapticOnIOS = false;
    HapticControl::FeedbackType hapticFeedback = HapticControl::FeedbackType::Impact_Light;
    /// Seconds before the haptic.
    float hapticDelay = 0.0f;
};

}  // namespace holms
