/*
 * Polls the platforms every frame and turns the answers into four blocker switches, an in and an
 * out blocker for each character. A blocker is on when its query says no, hence the negations. No
 * state is kept between frames, so the blockers follow whatever the platforms report at that
 * moment.
 */
#include "interaction/triggers/OnceOffPlatformGate.h"

#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
namespace
{
void Switch(const engine::Ref<StageTimeBlocker>& blocker, bool value)
{
    if (StageTimeBlocker* gate = blocker.Get())
        gate->SetIsActivated(value);
}
}  // namespace

void OnceOffPlatformGate::Update()
{
    // With an empty list both queries would answer false and all four blockers would switch on, so
    // they are left as they are instead.
    if (platforms.empty())
        return;
    Switch(cassorInBlocker, !AnyOpenFor(CharacterIdentifier::Cassor));
    Switch(odileInBlocker, !AnyOpenFor(CharacterIdentifier::Odile));
    Switch(cassorOutBlocker, !CanRewind(CharacterIdentifier::Cassor));
    Switch(odileOutBlocker, !CanRewind(CharacterIdentifier::Odile));
}

bool OnceOffPlatformGate::AnyOpenFor(CharacterIdentifier character) const
{
    for (const engine::Ref<OnceOffPlatform>& entry : platforms)
    {
        const OnceOffPlatform* platform = entry.Get();
        if (platform && platform->IsOpenFor(character))
            return true;
    }
    return false;
}

bool OnceOffPlatformGate::CanRewind(CharacterIdentifier character) const
{
    for (const engine::Ref<OnceOffPlatform>& entry : platforms)
    {
        const OnceOffPlatform* platform = entry.Get();
        // The loop ends here even when the answer is false: with history forced, an unused first
        // platform in time refuses the rewind although a later one has been used.
        if (platform && platform->IsInTimeForCharacter(character))
            return !forceHistroy || platform->isActivated();
    }
    return false;
}

}  // namespace holms
