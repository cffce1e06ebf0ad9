/*
 * Compares identifiers by plain equality, with two wildcards on top: an `Unknown` left operand and
 * an empty list.
 */
#include "foundation/game/CharacterIdentifierHelper.h"

#include <algorithm>

namespace holms::CharacterIdentifierHelper
{
// Not symmetric: Matches(Unknown, Odile) is true, Matches(Odile, Unknown) is false.
bool Matches(CharacterIdentifier thiz, CharacterIdentifier other)
{
    return thiz == other || thiz == CharacterIdentifier::Unknown;
}

bool Matches(std::span<const CharacterIdentifier> identityArray, CharacterIdentifier toFind)
{
    return identityArray.empty() || Contains(identityArray, toFind);
}

bool Contains(std::span<const CharacterIdentifier> identityArray, CharacterIdentifier toFind)
{
    return std::find(identityArray.begin(), identityArray.end(), toFind) != identityArray.end();
}

}  // namespace holms::CharacterIdentifierHelper
