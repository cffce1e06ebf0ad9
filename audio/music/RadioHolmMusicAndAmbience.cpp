/*
 * Chooses music from the state of three jumpers. Awake hooks the base class's chooser to both
 * events of each jumper, so waking or sleeping prompts a new choice, and GetWantedMusicSet
 * supplies the set.
 */
#include "audio/music/RadioHolmMusicAndAmbience.h"

#include "characters/jumper/LoopingRealtimeSTOC.h"

namespace holms
{
namespace
{
bool IsAwake(const engine::Ref<LoopingRealtimeSTOC>& jumper)
{
    const LoopingRealtimeSTOC* live = jumper.Get();
    return live && live->isActivated();
}
}  // namespace

void RadioHolmMusicAndAmbience::Awake()
{
    HolmMusicAndAmbience::Awake();
    for (const auto* jumper : {&yellowJumper, &cyanJumper, &magentaJumper})
    {
        if (LoopingRealtimeSTOC* live = jumper->Get())
        {
            live->OnActivated.Add(this, &RadioHolmMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience);
            live->OnDeactivated.Add(this, &RadioHolmMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience);
        }
    }
}

void RadioHolmMusicAndAmbience::OnDestroy()
{
    for (const auto* jumper : {&yellowJumper, &cyanJumper, &magentaJumper})
    {
        // A jumper that no longer resolves is skipped, as in Awake.
        if (LoopingRealtimeSTOC* live = jumper->Get())
        {
            live->OnActivated.Remove(this, &RadioHolmMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience);
            live->OnDeactivated.Remove(this, &RadioHolmMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience);
        }
    }
    HolmMusicAndAmbience::OnDestroy();
}

const HolmMusicAndAmbience::HolmMusicSet* RadioHolmMusicAndAmbience::GetWantedMusicSet()
{
    const HolmMusicSet* wanted = &staticMusic;
    // The checks are separate rather than chained, so a later one overrides an earlier one: with
    // yellow and magenta both awake, the result is magentaMusic. A jumper that does not resolve
    // counts as asleep.
    if (IsAwake(yellowJumper))
        wanted = &yellowMusic;
    if (IsAwake(cyanJumper))
        wanted = &cyanMusic;
    if (IsAwake(magentaJumper))
        wanted = &magentaMusic;
    return wanted;
}

}  // namespace holms
