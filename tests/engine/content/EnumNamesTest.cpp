/*
 * Checks the name tables that ENUM_NAMES sets up, both for an enum class and for a plain
 * enumeration nested in a class: value to name, name to value, and the compile-time test for
 * whether a type has names.
 */
#include "engine/content/EnumNames.h"

#include <gtest/gtest.h>

namespace game
{
enum class ShadowLevel
{
    Off,
    Low,
    Medium,
    High,
    VeryHigh,
};
ENUM_NAMES(ShadowLevel, Off, Low, Medium,
           High,  // names may span lines
           VeryHigh)

struct Holder
{
    enum Mode  // a plain enumeration nested in a class
    {
        Idle = 3,
        Move = 3,  // an alias: the first name wins when writing names
        Run = 9,
    };
};
ENUM_NAMES(Holder::Mode, Idle, Move, Run)
}  // namespace game

namespace
{
TEST(EnumNames, NamesAndValuesMapBothWays)
{
    using game::ShadowLevel;
    EXPECT_EQ(engine::EnumToName(ShadowLevel::High), "High");
    EXPECT_EQ(engine::EnumToName(ShadowLevel::VeryHigh), "VeryHigh");
    EXPECT_EQ(engine::EnumFromName<ShadowLevel>("Off"), ShadowLevel::Off);
    EXPECT_EQ(engine::EnumFromName<ShadowLevel>("VeryHigh"), ShadowLevel::VeryHigh);
    // Names match by exact case. A failed lookup gives nullopt, so it cannot be mistaken for the
    // value 0, which is Off.
    EXPECT_EQ(engine::EnumFromName<ShadowLevel>("off"), std::nullopt);
    EXPECT_EQ(engine::EnumFromName<ShadowLevel>(""), std::nullopt);
    // No enumerator has the value 12, so the name is empty.
    EXPECT_EQ(engine::EnumToName(static_cast<ShadowLevel>(12)), "");
}

TEST(EnumNames, NestedPlainEnumerationsAndAliases)
{
    using game::Holder;
    // Idle and Move are both 3, so writing Move gives "Idle", while reading accepts either name.
    EXPECT_EQ(engine::EnumToName(Holder::Move), "Idle");
    EXPECT_EQ(engine::EnumFromName<Holder::Mode>("Move"), Holder::Move);
    EXPECT_EQ(engine::EnumFromName<Holder::Mode>("Run"), Holder::Run);
}

static_assert(engine::HasEnumNames<game::ShadowLevel>);
enum class NoNames
{
    A
};
static_assert(!engine::HasEnumNames<NoNames>);

}  // namespace
