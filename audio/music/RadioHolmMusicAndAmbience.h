#pragma once

#include "audio/music/HolmMusicAndAmbience.h"
#include "characters/jumper/LoopingRealtimeSTOC.h"
#include "engine/core/Ref.h"

namespace holms
{

/// The radio Holm's director: its music is the station of whichever coloured jumper is awake (the last
/// of yellow, cyan and magenta that is), static when none is; acts and glitch time do not change it.
/// Its ambience follows the acts as usual.
class RadioHolmMusicAndAmbience : public HolmMusicAndAmbience
{
public:
    void Awake() override;
    void OnDestroy() override;
    const HolmMusicSet* GetWantedMusicSet() override;

    template <class V>
    void Fields(V& v)
    {
        HolmMusicAndAmbience::Fields(v);
        v("yellowMusic", yellowMusic);
        v("yellowJumper", yellowJumper);
        v("cyanMusic", cyanMusic);
        v("cyanJumper", cyanJumper);
        v("magentaMusic", magentaMusic);
        v("magentaJumper", magentaJumper);
        v("staticMusic", staticMusic);
    }

    // The sets' acts are not read.
    HolmMusicSet yellowMusic;
    engine::Ref<LoopingRealtimeSTOC> yellowJumper;
    HolmMusicSet cyanMusic;
    engine::Ref<LoopingRealtimeSTOC> cyanJumper;
    HolmMusicSet magentaMusic;
    engine::Ref<LoopingRealtimeSTOC> magentaJumper;
    HolmMusicSet staticMusic;
};

}  // namespace holms
