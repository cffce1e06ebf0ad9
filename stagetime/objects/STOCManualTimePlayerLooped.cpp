#include "stagetime/objects/STOCManualTimePlayerLooped.h"

namespace holms
{
void STOCManualTimePlayerLooped::Update()
{
    STOCManualTimePlayer::Update();
    // The wrapped time is forced next frame; this frame still shows the end of the loop.
    if (loopDuration > 0.0f && manualTime > 2.0f * loopDuration)
        manualTime -= loopDuration;
}

}  // namespace holms
