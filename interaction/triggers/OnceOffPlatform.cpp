/*
 * Each frame compares the characters' virtual times with the start time of the platform's
 * animation and either moves that start time or flips the used flag. Before the start, the flag is
 * cleared and the start is set to the break point of whoever's time it is. After the start, the
 * schedule is left alone and the platform becomes used once that character is past it too. The
 * queries combine the flag with the enabled-time objects and change nothing.
 */
#include "interaction/triggers/OnceOffPlatform.h"

#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// An unset reference does not count as off, so a character without an enabled-time object is never
// in time.
bool ReadsOff(const engine::Ref<SimpleActivatedSceneObject>& enabledTime)
{
    const SimpleActivatedSceneObject* object = enabledTime.Get();
    return object && !object->isActivated();
}
}  // namespace

void OnceOffPlatform::SetIsActivated(bool value)
{
    StoreActivation(_isActivated, value, OnActivated, OnDeactivated);
}

bool OnceOffPlatform::OdileTime() const
{
    return ReadsOff(odileEnabledTime);
}

bool OnceOffPlatform::CassorTime() const
{
    return ReadsOff(cassorEnabledTime);
}

bool OnceOffPlatform::IsInTimeForCharacter(CharacterIdentifier character) const
{
    switch (character)
    {
        case CharacterIdentifier::Odile:
            return OdileTime();
        case CharacterIdentifier::Cassor:
            return CassorTime();
        default:
            return false;
    }
}

bool OnceOffPlatform::IsOpenFor(CharacterIdentifier character) const
{
    return !_isActivated && IsInTimeForCharacter(character);
}

bool OnceOffPlatform::IsOpenForOdile() const
{
    return IsOpenFor(CharacterIdentifier::Odile);
}

bool OnceOffPlatform::IsOpenForCassor() const
{
    return IsOpenFor(CharacterIdentifier::Cassor);
}

void OnceOffPlatform::FillControllers()
{
    // Retried every frame while the reference is empty, so a character that registers late is
    // still picked up, and a controller set in the content is kept.
    if (!odileController)
    {
        if (Character* odile = Character::Get(CharacterIdentifier::Odile))
            odileController.Reset(odile->controller());
    }
    if (!cassorController)
    {
        if (Character* cassor = Character::Get(CharacterIdentifier::Cassor))
            cassorController.Reset(cassor->controller());
    }
}

void OnceOffPlatform::Update()
{
    FillControllers();
    StageTimeObjectController* odile = odileController.Get();
    StageTimeObjectController* cassor = cassorController.Get();
    // Both controllers are required even if only one character has an enabled-time object; one
    // such object is enough.
    if (!odile || !cassor || (!odileEnabledTime && !cassorEnabledTime) || !animationTrigger.activated())
        return;

    const float startTime = animationTrigger.GetStartTime();
    if (animationTrigger.IsAfterTime())
    {
        if (_isActivated)
            return;
        // The animation being past its start is not enough: the character in time must be past it
        // as well. With a start of 12, a controller at exactly 12 leaves the platform unused and
        // one at 12.5 uses it up.
        if (CassorTime() && cassor->GetVirtualTime() > startTime)
            SetIsActivated(true);
        // The flag is tested again because the Cassor branch may have set it just above.
        if (OdileTime() && odile->GetVirtualTime() > startTime && !_isActivated)
            SetIsActivated(true);
        return;
    }

    // The flag is true by default, so this also opens a platform that has not been used yet.
    if (_isActivated)
        SetIsActivated(false);
    StageTimeHoldSyncPoint* breakPoint = nullptr;
    StageTimeObjectController* controller = nullptr;
    // Cassor goes first: when it is both characters' time, his break point sets the schedule.
    if (CassorTime())
    {
        breakPoint = &cassorBreakPoint;
        controller = cassor;
    }
    else if (OdileTime())
    {
        breakPoint = &odileBreakPoint;
        controller = odile;
    }
    if (!breakPoint)
    {
        animationTrigger.SetStartTime(kNeverTime);
        return;
    }
    const float breakTime = breakPoint->CalculateStageTime();
    // With a break point at 20 and the controller at 15, the start becomes 20. Once the controller
    // is at 20 or later the start keeps its last value, which lets the animation run past it.
    if (breakTime > controller->GetVirtualTime())
        animationTrigger.SetStartTime(breakTime);
}

}  // namespace holms
