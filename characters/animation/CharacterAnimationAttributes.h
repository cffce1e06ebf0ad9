#pragma once

// The two editor attributes of character fields. Like the other editor attributes they are plain
// records the level editor reads; the game never does.

#include "foundation/editor/EditorAttributes.h"
#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/characters/CharacterAnimationType.h"

namespace holms
{
/// Marks an integer field as an animation identifier of the given character's table.
struct CharacterAnimationIDAttribute : PropertyAttribute
{
    explicit CharacterAnimationIDAttribute(CharacterIdentifier characterID) : characterID(characterID) {}

    CharacterIdentifier characterID = CharacterIdentifier::Unknown;
};

/// Limits a `CharacterActionAnimationPair` field to animations of one type.
struct CharacterAnimationPairAttribute : PropertyAttribute
{
    explicit CharacterAnimationPairAttribute(CharacterAnimationType animType) : animType(animType) {}

    CharacterAnimationType animType = CharacterAnimationType::ANY;
};

}  // namespace holms
