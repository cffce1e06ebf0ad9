/*
 * Fixes the number and the name of each character identifier and checks that names convert in both
 * directions.
 */
#include "foundation/game/CharacterIdentifier.h"

#include <gtest/gtest.h>

#include "engine/text/Format.h"

namespace holms
{
TEST(CharacterIdentifier, ValuesAndNames)
{
    struct Case
    {
        CharacterIdentifier identifier;
        int32_t value;
        const char* name;
    };
    // Unknown is -1, which leaves the real characters numbered from 0.
    const Case cases[] = {
        {CharacterIdentifier::Unknown, -1, "Unknown"},
        {CharacterIdentifier::Odile, 0, "Odile"},
        {CharacterIdentifier::Cassor, 1, "Cassor"},
        {CharacterIdentifier::Jumper, 2, "Jumper"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int32_t>(c.identifier), c.value);
        EXPECT_EQ(ToString(c.identifier), c.name);
        EXPECT_EQ(engine::EnumFromName<CharacterIdentifier>(c.name), c.identifier);
    }
}

TEST(CharacterIdentifier, UnnamedValueFormatsAsItsNumber)
{
    // A value without a name prints as its digits; Format uses the name when there is one, not the
    // number.
    EXPECT_EQ(ToString(static_cast<CharacterIdentifier>(7)), "7");
    EXPECT_EQ(engine::Format("CreateGhost({0})", CharacterIdentifier::Cassor), "CreateGhost(Cassor)");
}

}  // namespace holms
