/*
 * Checks the two ways of filtering characters: a single identifier, where Unknown acts as a
 * wildcard, and a list, where Unknown is an ordinary entry and an empty list lets everyone
 * through.
 */
#include "foundation/game/CharacterIdentifierHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace holms
{
namespace
{
using enum CharacterIdentifier;

TEST(CharacterIdentifierHelper, UnknownMatchesEveryCharacter)
{
    EXPECT_TRUE(CharacterIdentifierHelper::Matches(Unknown, Odile));
    EXPECT_TRUE(CharacterIdentifierHelper::Matches(Unknown, Unknown));
    EXPECT_TRUE(CharacterIdentifierHelper::Matches(Cassor, Cassor));
    EXPECT_FALSE(CharacterIdentifierHelper::Matches(Cassor, Odile));
    // The wildcard works only as the first argument, the filter; an Unknown character does not
    // pass a filter for Odile.
    EXPECT_FALSE(CharacterIdentifierHelper::Matches(Odile, Unknown));
}

TEST(CharacterIdentifierHelper, ListsMatchExactlyAndAnEmptyListAdmitsAll)
{
    const std::vector<CharacterIdentifier> cassor{Cassor};
    const std::vector<CharacterIdentifier> unknown{Unknown};
    EXPECT_TRUE(CharacterIdentifierHelper::Contains(cassor, Cassor));
    EXPECT_FALSE(CharacterIdentifierHelper::Contains(cassor, Odile));
    EXPECT_FALSE(CharacterIdentifierHelper::Contains(unknown, Odile));
    EXPECT_TRUE(CharacterIdentifierHelper::Contains(unknown, Unknown));
    // Contains reports plain membership, so an empty list holds nobody, while Matches below reads
    // the same list as no restriction.
    EXPECT_FALSE(CharacterIdentifierHelper::Contains({}, Odile));
    EXPECT_TRUE(CharacterIdentifierHelper::Matches(std::vector<CharacterIdentifier>{}, Jumper));
    EXPECT_FALSE(CharacterIdentifierHelper::Matches(cassor, Jumper));
}

}  // namespace
}  // namespace holms
