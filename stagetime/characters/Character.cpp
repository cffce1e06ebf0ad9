/*
 * Keeps a static registry of characters by identifier and applies two game-wide switches,
 * secondary motion and IK, to their rigs. `Awake` fills a slot, `OnDestroy` empties it, and `Get`
 * reads it, searching the scenes just outside play. The switches are static flags: the setters
 * reach characters already loaded, while `PlayMode_Initialise` brings a later one into line.
 */
#include "stagetime/characters/Character.h"

#include "engine/animation/FullBodyBipedIK.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// The registry slot of an identifier; -1 for the unknown identifier and values out of range.
int SlotOf(CharacterIdentifier identifier)
{
    const int slot = static_cast<int>(identifier);
    return slot >= 0 && slot < Character::CharacterIdentifierCount ? slot : -1;
}

bool IsRegistered(CharacterIdentifier identifier)
{
    // The jumper has a valid slot number but is refused here, which keeps its slot empty in
    // `Awake`, `OnDestroy` and `Get` alike.
    return SlotOf(identifier) >= 0 && identifier != CharacterIdentifier::Jumper;
}

template <class T>
void SwitchComponentsUnder(const engine::Component* root, bool enabled)
{
    // The `true` takes in inactive objects, so a part activated later already has the right
    // setting.
    for (T* component : root->GetComponentsInChildren<T>(true))
        component->SetEnabled(enabled);
}
}  // namespace

void Character::Awake()
{
    if (!characterAnimator)
        characterAnimator.Reset(GetComponent<ICharacterAnimator>());
    if (IsRegistered(identifier))
        characters[static_cast<size_t>(SlotOf(identifier))].Reset(this);
}

void Character::PlayMode_Initialise()
{
    if (!engine::Application::IsPlaying())
        return;
    // Acts only when the flag is off; components disabled one by one stay as they are when it is
    // on.
    if (!SecondaryMotionEnabled)
        SwitchComponentsUnder<engine::SecondaryMotionBone>(this, false);
    if (!IKEnabled)
        SwitchComponentsUnder<engine::FullBodyBipedIK>(this, false);
}

void Character::OnDestroy()
{
    if (!IsRegistered(identifier))
        return;
    engine::Ref<Character>& slot = characters[static_cast<size_t>(SlotOf(identifier))];
    // A later character may have taken the slot over; clearing it blindly would unregister that
    // one.
    if (slot.Get() == this)
        slot.Reset();
}

CharacterAnimator* Character::GetCharacterAnimator() const
{
    ICharacterAnimator* animator = characterAnimator.Get();
    return animator ? animator->AsCharacterAnimator() : nullptr;
}

StageTimeObjectController* Character::controller()
{
    // A failed search is not remembered, so it is repeated on the next call.
    if (!_controller)
        _controller.Reset(GetComponentInParent<StageTimeObjectController>());
    return _controller.Get();
}

bool Character::IsCarryingLantern() const
{
    const ILanternHolder* holder = lanternHolder.Get();
    return holder && holder->HasLantern();
}

Character* Character::Get(CharacterIdentifier identifier)
{
    if (!IsRegistered(identifier))
        return nullptr;
    // Taken by reference, so a character found by the search below is stored in the registry for
    // later calls.
    engine::Ref<Character>& slot = characters[static_cast<size_t>(SlotOf(identifier))];
    // Editor tools run before any character woke in play; a destroyed one reads as an empty slot.
    if (!engine::Application::IsPlaying() && !slot)
        slot.Reset(FindCharacterInScene(identifier));
    return slot.Get();
}

Character* Character::FindCharacterInScene(CharacterIdentifier identifier)
{
    for (Character* character : engine::FindComponentsInLoadedScenes<Character>())
    {
        // Compares the raw identifier without the registry's test, so a jumper can be found this
        // way.
        if (character->identifier == identifier)
            return character;
    }
    return nullptr;
}

void Character::SetSecondaryMotionEnabled(bool value)
{
    // Stored even outside play, where no component is touched; `PlayMode_Initialise` applies it
    // later.
    SecondaryMotionEnabled = value;
    if (engine::Application::IsPlaying())
        SwitchUnderCharacters(true, value);
}

void Character::SetIKEnabled(bool value)
{
    IKEnabled = value;
    if (engine::Application::IsPlaying())
        SwitchUnderCharacters(false, value);
}

void Character::SwitchUnderCharacters(bool secondaryMotion, bool value)
{
    for (Character* character : engine::FindComponentsInLoadedScenes<Character>())
    {
        if (secondaryMotion)
            SwitchComponentsUnder<engine::SecondaryMotionBone>(character, value);
        else
            SwitchComponentsUnder<engine::FullBodyBipedIK>(character, value);
    }
}

}  // namespace holms
