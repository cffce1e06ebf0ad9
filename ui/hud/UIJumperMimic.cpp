/*
 * Mirrors the lantern state of a group of holders into UI objects and animator flags, and lights
 * the lantern from the UI side. Start gathers the holders and subscribes UpdateState to their
 * state changes, so the display is refreshed by events. Update polls instead, because the lighting
 * condition depends on a clock and on the flower's flag.
 */
#include "ui/hud/UIJumperMimic.h"

#include <algorithm>

#include "foundation/scene/AnimationUtils.h"
#include "interaction/lantern/Lantern.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void UIJumperMimic::Start()
{
    // Merges the single holder into the list unless it is already there, so that the loop below
    // does not subscribe to it twice.
    if (_mimicLanternHolder && std::none_of(mimicLanternHolders.begin(), mimicLanternHolders.end(),
                                            [this](const engine::Ref<LanternHolder>& listed)
                                            { return listed.Get() == _mimicLanternHolder.Get(); }))
        mimicLanternHolders.push_back(_mimicLanternHolder);
    // The handlers belong to this component and go with it.
    for (const engine::Ref<LanternHolder>& handle : mimicLanternHolders)
    {
        if (LanternHolder* holder = handle.Get())
            holder->OnElementalStateChanged.Add(this, &UIJumperMimic::UpdateState);
    }
    UpdateState();
}

LanternHolder* UIJumperMimic::GetHolderWithLantern() const
{
    for (const engine::Ref<LanternHolder>& handle : mimicLanternHolders)
    {
        LanternHolder* holder = handle.Get();
        if (holder && holder->HasLantern())
            return holder;
    }
    return nullptr;
}

void UIJumperMimic::UpdateState()
{
    const LanternHolder* holder = GetHolderWithLantern();
    const bool hasLantern = holder != nullptr;
    // Light is read only from the holder that has the lantern, so without a lantern both flags are
    // false.
    const bool hasLight = holder && holder->HasLight();
    if (engine::GameObject* lanternObject = UILanternObject.Get())
        lanternObject->SetActive(hasLantern);
    if (engine::GameObject* lightObject = UILightObject.Get())
        lightObject->SetActive(hasLight);
    AnimationUtils::SafeSetBool(animator, boolHasLantern, hasLantern);
    AnimationUtils::SafeSetBool(animator, boolHasLight, hasLight);
}

void UIJumperMimic::Update()
{
    const SimpleStageTimeAnimator* clock = animatorController.Get();
    const UILightFlower* interfaceFlower = flower.Get();
    LanternHolder* holder = GetHolderWithLantern();
    if (!clock || !interfaceFlower || !holder || holder->HasLight())
        return;
    const float time = TimeTypeUtils::GetTime(clock->timeType);
    // The range is shifted by the clock's start time: with 1 to 2 and a start of 3, the lantern
    // can be lit from 4 to 5.
    if (interfaceFlower->isOn && (triggerRangeAfterStart + clock->startTime).Contains(time))
    {
        if (Lantern* lantern = holder->lantern.Get())
            lantern->Light();
    }
}

}  // namespace holms
