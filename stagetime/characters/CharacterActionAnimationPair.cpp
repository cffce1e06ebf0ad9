/*
 * Resolves a character and animation identifier to table data through the character registry.
 * Nothing is cached, so each call follows whichever character is registered at that moment.
 */
#include "stagetime/characters/CharacterActionAnimationPair.h"

#include "engine/text/Format.h"
#include "stagetime/characters/Character.h"

namespace holms
{
CharacterData* CharacterActionAnimationPair::GetCharacterData() const
{
    const Character* owner = Character::Get(character);
    return owner ? owner->GetData() : nullptr;
}

CharacterData::AnimationData CharacterActionAnimationPair::GetAnimationData() const
{
    const CharacterData* data = GetCharacterData();
    return data ? data->GetAnimation(animationIdentifier) : CharacterData::AnimationData{};
}

std::string CharacterActionAnimationPair::ToString() const
{
    // Doubled braces print as literal ones around the pair.
    return engine::Format("{{{0}: {1}}}", character, animationIdentifier);
}

}  // namespace holms
