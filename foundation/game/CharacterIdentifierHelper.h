#pragma once

#include <span>

#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
/// Tests of character identifiers against one another and against white-lists.
namespace CharacterIdentifierHelper
{
/// Equal, or `thiz` is `Unknown`: the unknown identifier matches every character.
bool Matches(CharacterIdentifier thiz, CharacterIdentifier other);
/// An empty list admits every character; otherwise `Contains`.
bool Matches(std::span<const CharacterIdentifier> identityArray, CharacterIdentifier toFind);
/// The list holds the identifier exactly: a listed `Unknown` matches only `Unknown`.
bool Contains(std::span<const CharacterIdentifier> identityArray, CharacterIdentifier toFind);
}  // namespace CharacterIdentifierHelper

}  // namespace holms
