/*
 * Plays its file once through the rumble manager, at once or after a positive delay.
 */
#include "flow/controls/RumbleOnEvent.h"

#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
void RumbleOnEvent::DoRumble()
{
    if (delay > 0.0f)
    {
        // The callback holds a Ref and checks it when the delay ends, so a component gone by then
        // plays nothing.
        engine::Ref<RumbleOnEvent> self(this);
        TaskUtils::DoAfterDelay(this, delay,
                                [self]
                                {
                                    if (RumbleOnEvent* live = self.Get())
                                        live->Fire();
                                });
        return;
    }
    Fire();
}

void RumbleOnEvent::Fire()
{
    if (RumbleManager* manager = RumbleManager::instance())
        manager->PlayOneShot(rumbleFile);
}

}  // namespace holms
