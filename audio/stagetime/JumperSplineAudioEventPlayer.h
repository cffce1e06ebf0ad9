#pragma once

#include <string>
#include <vector>

#include "characters/jumper/StageTimeHoldToggle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/levels/Act.h"
#include "foundation/activation/ToggleRendererVisibility.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventRangePlayer.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Plays a jumper's turn, launch and landing sounds over stage-time spans, one range player each. The
/// spans follow edits of a watched hold's length, and a hidden jumper is silent unless told otherwise.
class JumperSplineAudioEventPlayer : public engine::Behaviour
{
public:
    /// Makes the three range players.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Creates the named player under this object on first use (following the jumper's clock and the
    /// acts), then gives it a copy of the spans and the sound. Nothing without a sound.
    void AssignRangesToPlayer(engine::Ref<StageTimeAudioEventRangePlayer>& rangePlayer,
                              StageTimeAudioEvent* audioEvent, const std::string& playerName,
                              const std::vector<FloatRange>& ranges);
    /// Shifts both ends of every span.
    static void AddSeconds(std::vector<FloatRange>& ranges, float seconds);

    template <class V>
    void Fields(V& v)
    {
        v("jumper", jumper);
        v("turn", turn);
        v("jump", jump);
        v("land", land);
        v("watchHoldToggle", watchHoldToggle);
        v("actsEnabledIn", actsEnabledIn);
        v("turnRanges", turnRanges);
        v("jumpRanges", jumpRanges);
        v("landRanges", landRanges);
        v("playSoundsEvenWhenInvisible", playSoundsEvenWhenInvisible);
        v("jumperHiding", jumperHiding);
    }

    engine::Ref<StageTimeObjectController> jumper;
    engine::Ref<StageTimeAudioEvent> turn;
    /// The pre-launch sound.
    engine::Ref<StageTimeAudioEvent> jump;
    /// The post-landing sound.
    engine::Ref<StageTimeAudioEvent> land;
    engine::Ref<StageTimeHoldToggle> watchHoldToggle;
    std::vector<Act> actsEnabledIn{Act::LevelIntro, Act::Act1, Act::Act2, Act::Act3,
                                   Act::Act4,       Act::Act5, Act::Act6, Act::LevelOuttro};
    /// Stage-time spans in which each sound plays.
    std::vector<FloatRange> turnRanges;
    std::vector<FloatRange> jumpRanges;
    std::vector<FloatRange> landRanges;
    engine::Ref<StageTimeAudioEventRangePlayer> turnRangePlayer;
    engine::Ref<StageTimeAudioEventRangePlayer> jumpRangePlayer;
    engine::Ref<StageTimeAudioEventRangePlayer> landRangePlayer;
    bool playSoundsEvenWhenInvisible = false;
    engine::Ref<ToggleRendererVisibility> jumperHiding;
    /// Seconds already added to the spans.
    float appliedDelta = 0.0f;

private:
    void AssignAll();
    void ApplyVisibility();
    void OnModifiedStageTimeHold(bool infinite, float newDuration, float oldDuration);
};

}  // namespace holms
