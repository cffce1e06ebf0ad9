/*
 * Checks conversion between bytes and hex text in both directions, including what a failed decode
 * leaves in the output string.
 */
#include "engine/text/Hex.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
TEST(Hex, AppendsBothDigitsInTheAskedCase)
{
    std::string text;
    AppendHexByte(text, 0x0A, HexCase::Upper);
    AppendHexByte(text, 0xBF, HexCase::Lower);
    AppendHexByte(text, 0xFF, HexCase::Upper);
    EXPECT_EQ(text, "0AbfFF");
}

TEST(Hex, DecodesPairsAndRefusesOddOrForeignText)
{
    struct Case
    {
        std::string_view hex;
        bool ok = false;
        std::string bytes;
    };
    // Text of odd length is refused with the output untouched, whereas a foreign digit leaves it
    // empty. The explicit length 3 keeps the leading zero byte.
    const Case cases[] = {
        {"", true, ""},         {"00ff7A", true, std::string("\x00\xff\x7a", 3)},
        {"abc", false, "keep"}, {"0g", false, ""},
        {"+1", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.hex));
        std::string bytes = "keep";
        EXPECT_EQ(DecodeHex(c.hex, bytes), c.ok);
        EXPECT_EQ(bytes, c.bytes);
    }
    EXPECT_EQ(HexDigitValue('f'), 15);
    EXPECT_EQ(HexDigitValue('G'), -1);
}

}  // namespace
}  // namespace engine
