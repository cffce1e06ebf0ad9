/*
 * Checks how the built-in kinds of value (numbers, strings, enumerations, vectors, rotations,
 * lists, arrays and optionals) are written to JSON and read back. Most tests are tables run by
 * CheckReads, which passes each row through Read and compares both the value and the error text.
 * Write turns a value into text and fails the test on any error. The general rule is that a failed
 * read leaves the start value, and the list, array and optional tests show where the parts are
 * treated differently.
 */
#include "engine/content/FieldKinds.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

// The underlying type sets the accepted range, here -128 to 127, whichever values have names.
enum class Quality : std::int8_t
{
    NotSet = -1,
    Low,
    Medium,
    High,
};
ENUM_NAMES(Quality, NotSet, Low, Medium, High)

enum class Unnamed
{
    First,
    Second,
};

struct Inner
{
    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("label", label);
    }

    float time = 0.5f;
    std::string label = "none";
};

// Gives the JSON text of a value and expects no errors, so it suits values that can be written in
// full.
template <class T>
std::string Write(T value)
{
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    engine::WriteValue(value, out, context);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return engine::DumpJson(out);
}

template <class T>
struct Outcome
{
    T value{};
    std::string errors;
};

/// Reads `text` into a field that holds `start` before the read.
template <class T>
Outcome<T> Read(const std::string& text, T start)
{
    Json in;
    std::string parseError;
    EXPECT_TRUE(engine::ParseJson(text, in, &parseError)) << parseError;
    FieldErrors errors;
    FieldContext context(errors);
    engine::ReadValue(in, start, context);
    return Outcome<T>{start, errors.ToString()};
}

// In rows that should fail, expected equals start, which shows that the field was left alone. A
// start that differs from the result of a wrong read makes the check meaningful.
template <class T>
struct ReadCase
{
    const char* text;
    T start;
    T expected;
    const char* error;  // empty: no error
};

template <class T>
void CheckReads(const std::vector<ReadCase<T>>& cases)
{
    for (const ReadCase<T>& each : cases)
    {
        // Adds the JSON text of the row to any failure message, since the rows share the two
        // checks below.
        SCOPED_TRACE(each.text);
        const Outcome<T> got = Read(each.text, each.start);
        EXPECT_EQ(got.value, each.expected);
        EXPECT_EQ(got.errors, each.error);
    }
}

// Compares the bits because == calls 0.0 and -0.0 equal, and the sign would be lost unnoticed.
bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(FieldKinds, IntegersAcceptWholeNumbersInRange)
{
    // What counts is the number, not its spelling: 5.0 is whole and accepted, 1.5 is not. 1e300 is
    // whole but too large, so it gets the range error.
    CheckReads<std::int32_t>({
        {"5", 1, 5, ""},
        {"5.0", 1, 5, ""},
        {"-2147483648", 1, std::numeric_limits<std::int32_t>::min(), ""},
        {"2147483648", 1, 1, "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"1.5", 1, 1, "expected a whole number, found 1.5"},
        {"1e300", 1, 1, "1e+300 is out of range (-2147483648 to 2147483647)"},
        {"\"5\"", 1, 1, "expected a whole number, found a string"},
        {"true", 1, 1, "expected a whole number, found a boolean"},
        {"null", 1, 1, "expected a whole number, found null"},
    });
    // -0.0 is a whole number equal to 0, so an unsigned field accepts it, while -1 is out of
    // range.
    CheckReads<std::uint8_t>({
        {"255", 1, 255, ""},
        {"256", 1, 1, "256 is out of range (0 to 255)"},
        {"-1", 1, 1, "-1 is out of range (0 to 255)"},
        {"-0.0", 1, 0, ""},
    });
    // Both limits are read exactly. 9223372036854775808 is one more than the largest value and has
    // to be refused without wrapping round to a negative number.
    CheckReads<std::int64_t>({
        {"9223372036854775807", 1, std::numeric_limits<std::int64_t>::max(), ""},
        {"-9223372036854775808", 1, std::numeric_limits<std::int64_t>::min(), ""},
        {"9223372036854775808", 1, 1,
         "9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {"9.3e18", 1, 1, "9.3e+18 is out of range (-9223372036854775808 to 9223372036854775807)"},
    });
    // 1.8446744073709552e19 is 2 to the power 64, one past the largest value. Converting that
    // largest value to double rounds it up to the same number, so a plain "not greater than" test
    // would let it through.
    CheckReads<std::uint64_t>({
        {"18446744073709551615", 1, std::numeric_limits<std::uint64_t>::max(), ""},
        {"1.8446744073709552e19", 1, 1, "1.8446744073709552e+19 is out of range (0 to 18446744073709551615)"},
        {"4294967296.0", 1, 4294967296u, ""},
    });
}

TEST(FieldKinds, FloatsAcceptAnyNumberAndTheNonFiniteNames)
{
    CheckReads<double>({
        {"1", 0.0, 1.0, ""},
        {"1.0", 0.0, 1.0, ""},
        {"1e308", 0.0, 1e308, ""},
        {"\"-Infinity\"", 0.0, -std::numeric_limits<double>::infinity(), ""},
        {"\"fast\"", 2.0, 2.0, "expected a number, found the string \"fast\""},
        {"[1]", 2.0, 2.0, "expected a number, found an array"},
    });
    // 1e39 is beyond the largest float, about 3.4e38, and is refused instead of becoming infinity;
    // infinity has to be asked for by name. 1e-45 rounds to the smallest float above zero.
    CheckReads<float>({
        {"18446744073709551615", 0.0f, 18446744073709551615.0f, ""},
        {"3.4028235e38", 0.0f, std::numeric_limits<float>::max(), ""},
        {"1e39", 2.0f, 2.0f, "1e+39 is out of range of a float"},
        {"-1e39", 2.0f, 2.0f, "-1e+39 is out of range of a float"},
        {"1e-45", 0.0f, std::numeric_limits<float>::denorm_min(), ""},
        {"\"Infinity\"", 0.0f, std::numeric_limits<float>::infinity(), ""},
        {"false", 2.0f, 2.0f, "expected a number, found a boolean"},
    });
    // NaN is not equal to itself and -0.0 equals 0.0, so these two cannot be rows of the tables
    // above.
    EXPECT_TRUE(std::isnan(Read<float>("\"NaN\"", 0.0f).value));
    EXPECT_TRUE(std::signbit(Read<float>("-0.0", 1.0f).value));
}

TEST(FieldKinds, FloatsAreWrittenInTheirShortestRoundTripForm)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // The text is the shortest that identifies the float. Widened to double first, 0.1f would come
    // out as 0.10000000149011612. Whole values keep their ".0", and the non-finite ones become
    // strings because JSON has no number for them.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::lowest(), "-3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(Write(each.value), each.text);
    }
    // A double is shortened by its own precision, so its smallest value gives 5e-324 and not the
    // float's 1e-45.
    EXPECT_EQ(Write(0.1), "0.1");
    EXPECT_EQ(Write(std::numeric_limits<double>::denorm_min()), "5e-324");
}

TEST(FieldKinds, EveryFloatReadsBackBitForBit)
{
    // A spread of bit patterns over the whole range, plus the one pair whose shortest text would
    // round twice on the way back.
    std::vector<std::uint32_t> patterns = {0x15ae43fdu, 0x95ae43fdu, 0x00000001u, 0x7f7fffffu, 0x80000000u};
    // The step of 65521 is odd, so the low bits change along with the high ones; it gives about
    // 65,000 patterns. The limit leaves room for one more step below the top of 32 bits, so the
    // counter cannot wrap and the loop ends.
    for (std::uint32_t bits = 0; bits < 0xff000000u; bits += 0x0000fff1u)
        patterns.push_back(bits);
    for (const std::uint32_t bits : patterns)
    {
        const float value = std::bit_cast<float>(bits);
        // The sweep also meets infinities and NaNs. They are skipped because the text "NaN" cannot
        // carry the bits of a particular NaN.
        if (!std::isfinite(value))
            continue;
        const float back = Read<float>(Write(value), 0.0f).value;
        // Asserted so that a fault stops at the first bad pattern instead of printing thousands.
        ASSERT_TRUE(SameBits(back, value)) << std::hex << bits << " written as " << Write(value);
    }
}

TEST(FieldKinds, IntegersAndBoolsAreWrittenAsTheyAre)
{
    // An int8_t is a character type in C++, so this guards against writing it as a character.
    EXPECT_EQ(Write<std::int8_t>(-5), "-5");
    // Needs all 64 bits; passing through a double would change the last digits.
    EXPECT_EQ(Write(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Write(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Write(true), "true");
    EXPECT_EQ(Write(std::string("a\"b")), "\"a\\\"b\"");
}

TEST(FieldKinds, BoolsAndStringsTakeOnlyTheirOwnKind)
{
    // No conversion between kinds: 1 is not true, and neither is the string "true".
    CheckReads<bool>({
        {"true", false, true, ""},
        {"1", false, false, "expected true or false, found a number"},
        {"\"true\"", false, false, "expected true or false, found a string"},
    });
    CheckReads<std::string>({
        {"\"h\\u00e9\"", "x", "h\xc3\xa9", ""},
        {"5", "x", "x", "expected a string, found a number"},
        {"null", "x", "x", "expected a string, found null"},
    });
}

TEST(FieldKinds, EnumsAreWrittenAsNumbersAndReadByNumberOrDeclaredName)
{
    EXPECT_EQ(Write(Quality::High), "2");
    EXPECT_EQ(Write(Quality::NotSet), "-1");
    // A number may be written as 2 or 2.0, and names must match in case. 200 fails because it does
    // not fit the underlying int8_t.
    CheckReads<Quality>({
        {"2", Quality::Low, Quality::High, ""},
        {"2.0", Quality::Low, Quality::High, ""},
        {"-1", Quality::Low, Quality::NotSet, ""},
        {"\"Medium\"", Quality::Low, Quality::Medium, ""},
        {"\"medium\"", Quality::Low, Quality::Low,
         "\"medium\" is not one of the names NotSet, Low, Medium, High"},
        {"200", Quality::Low, Quality::Low, "200 is out of range (-128 to 127)"},
        {"true", Quality::Low, Quality::Low, "expected a number or a name, found a boolean"},
    });
    // Has no ENUM_NAMES list, so a name cannot be looked up and the error says so. Numbers work as
    // usual.
    CheckReads<Unnamed>({
        {"1", Unnamed::First, Unnamed::Second, ""},
        // Unnamed values pass through: flag sets and values added later must not be lost.
        {"7", Unnamed::First, static_cast<Unnamed>(7), ""},
        {"\"Second\"", Unnamed::First, Unnamed::First,
         "\"Second\" is a name, but this enumeration is read by number only"},
    });
}

TEST(FieldKinds, VectorsAreArraysAndChangeWhollyOrNotAtAll)
{
    EXPECT_EQ(Write(engine::Vector3(1.0f, 2.5f, -3.0f)), "[1.0,2.5,-3.0]");
    EXPECT_EQ(Write(engine::Vector2Int(4, -5)), "[4,-5]");
    // Nines differ from anything in the texts, so a vector changed in part, or reset to zero,
    // would be noticed.
    const engine::Vector3 start(9.0f, 9.0f, 9.0f);
    // The object form takes x, y and z in any order and ignores the extra w. In [1,"a",3] the
    // first and third numbers are good, yet none of them is stored.
    CheckReads<engine::Vector3>({
        {"[1,2,3]", start, {1, 2, 3}, ""},
        {"{\"z\":3,\"y\":2,\"x\":1,\"w\":7}", start, {1, 2, 3}, ""},
        {"[1,2]", start, start, "expected 3 numbers, found 2 items"},
        {"[1,\"a\",3]", start, start, "[1]: expected a number, found the string \"a\""},
        {"{\"x\":1,\"y\":2}", start, start, "z: missing"},
        {"3", start, start, "expected an array of 3 numbers, found a number"},
    });
    // The components follow the rules for integers: 2.0 is accepted and 2.5 is not.
    CheckReads<engine::Vector2Int>({
        {"[1,2.0]", {0, 0}, {1, 2}, ""},
        {"[1,2.5]", {0, 0}, {0, 0}, "[1]: expected a whole number, found 2.5"},
    });
    CheckReads<engine::Vector4>({{"[1,2,3,4]", {}, {1, 2, 3, 4}, ""}});
    CheckReads<engine::Vector3Int>({{"{\"x\":1,\"y\":2,\"z\":3}", {}, {1, 2, 3}, ""}});
}

TEST(FieldKinds, QuaternionsAreWrittenAsFourNumbersAndReadInEitherForm)
{
    // The squares add up to 4 times 0.25, so the length is 1 and reading back does not have to
    // rescale it.
    engine::Quaternion rotation;
    rotation.x = 0.5f;
    rotation.y = -0.5f;
    rotation.z = 0.5f;
    rotation.w = 0.5f;
    EXPECT_EQ(Write(rotation), "[0.5,-0.5,0.5,0.5]");

    const engine::Quaternion identity = engine::QuaternionIdentity();
    const engine::Quaternion euler = engine::QuaternionFromEuler({30.0f, 90.0f, -45.0f});
    // The length of the array picks the form: four numbers are x, y, z, w and three are Euler
    // degrees. Four numbers are scaled to length 1, so [0,0,0,2] becomes the identity; a zero or
    // non-finite length cannot be scaled and is refused, leaving the start value.
    CheckReads<engine::Quaternion>({
        {"[0.5,-0.5,0.5,0.5]", identity, rotation, ""},
        {"{\"x\":0.5,\"y\":-0.5,\"z\":0.5,\"w\":0.5}", identity, rotation, ""},
        {"[30,90,-45]", identity, euler, ""},
        {"[0,0,0,2]", rotation, identity, ""},
        {"[0,0,0,0]", rotation, rotation, "not a rotation: its length is zero or not finite"},
        {"[0,\"NaN\",0,1]", rotation, rotation, "not a rotation: its length is zero or not finite"},
        {"[0,\"Infinity\",0]", rotation, rotation, "Euler angles must be finite"},
        {"[1,2]", rotation, rotation, "expected 4 numbers, found 2 items"},
        {"[1,2,\"x\"]", rotation, rotation, "[2]: expected a number, found the string \"x\""},
        {"\"up\"", rotation, rotation,
         "expected an array [x, y, z, w] or Euler degrees [x, y, z], found a string"},
    });
}

TEST(FieldKinds, ListsTakeTheArraysLengthAndKeepDefaultsForBadItems)
{
    using Ints = std::vector<int>;
    // The list takes the length of the JSON array and its old contents go. In [1,"a",3] the bad
    // item becomes 0, the default of int, and not the 9 from before. A value that is not an array
    // leaves the list alone.
    CheckReads<Ints>({
        {"[1,2,3]", {9}, {1, 2, 3}, ""},
        {"[]", {9}, {}, ""},
        {"[1,\"a\",3]", {9}, {1, 0, 3}, "[1]: expected a whole number, found a string"},
        {"{\"0\":1}", {9}, {9}, "expected an array, found an object"},
    });
    using Nested = std::vector<std::vector<int>>;
    // The path gives the outer index first: [1][0] is the first item of the second list.
    CheckReads<Nested>(
        {{"[[1],[],[2,3]]", {}, {{1}, {}, {2, 3}}, ""},
         {"[[1],[true]]", {}, {{1}, {0}}, "[1][0]: expected a whole number, found a boolean"}});
    using Bools = std::vector<bool>;
    // std::vector<bool> packs its items as bits and has no bool& to read into, so it is checked
    // apart from the other lists.
    CheckReads<Bools>({{"[true,false,true]", {}, {true, false, true}, ""}});
    EXPECT_EQ(Write(Bools{true, false}), "[true,false]");

    // Items of a list of records start from their defaults, whatever the list held before.
    std::vector<Inner> start(1);
    start[0].label = "old";
    // The 5 is no object, but it still takes its place in the list as a record with default
    // values, and the list has two items.
    const Outcome<std::vector<Inner>> records = Read("[{\"time\":2}, 5]", start);
    ASSERT_EQ(records.value.size(), 2u);
    EXPECT_EQ(records.value[0].time, 2.0f);
    EXPECT_EQ(records.value[0].label, "none");
    EXPECT_EQ(records.value[1].label, "none");
    EXPECT_EQ(records.errors, "[1]: expected an object, found a number");
}

TEST(FieldKinds, FixedArraysNeedTheirExactLength)
{
    using Three = std::array<int, 3>;
    // A wrong length changes nothing. With the right length the items are read one by one, so
    // [1,"a",3] over {7,8,9} gives {1,8,3}: the bad item keeps its old 8. This differs from the
    // engine's vectors, which change as a whole.
    CheckReads<Three>({
        {"[1,2,3]", {7, 8, 9}, {1, 2, 3}, ""},
        {"[1,2]", {7, 8, 9}, {7, 8, 9}, "expected 3 items, found 2"},
        {"[1,\"a\",3]", {7, 8, 9}, {1, 8, 3}, "[1]: expected a whole number, found a string"},
    });
    EXPECT_EQ(Write(Three{1, 2, 3}), "[1,2,3]");
}

TEST(FieldKinds, ContainersOfPlainKindsCanBeWrittenFromConst)
{
    FieldErrors errors;
    FieldContext context(errors);
    // The objects are const to make sure that the write side compiles without needing to change
    // them.
    const std::vector<bool> bits{true, false};
    const std::array<float, 2> pair{0.5f, 1.0f};
    const std::optional<std::vector<int>> maybe(std::in_place, {1, 2});
    Json out;
    engine::WriteValue(bits, out, context);
    EXPECT_EQ(engine::DumpJson(out), "[true,false]");
    // The same Json is used again; a write replaces what was there and does not add to it.
    engine::WriteValue(pair, out, context);
    EXPECT_EQ(engine::DumpJson(out), "[0.5,1.0]");
    engine::WriteValue(maybe, out, context);
    EXPECT_EQ(engine::DumpJson(out), "[1,2]");
}

TEST(FieldKinds, OptionalsAreNullWhenEmpty)
{
    using Maybe = std::optional<int>;
    // Null empties the optional. A value of the wrong kind leaves it as it was: empty stays empty
    // and 5 stays 5.
    CheckReads<Maybe>({
        {"5", std::nullopt, 5, ""},
        {"null", 5, std::nullopt, ""},
        {"\"a\"", std::nullopt, std::nullopt, "expected a whole number, found a string"},
        {"\"a\"", 5, 5, "expected a whole number, found a string"},
    });
    EXPECT_EQ(Write(Maybe()), "null");
    EXPECT_EQ(Write(Maybe(3)), "3");

    // A record appears from any object, even one with a bad member.
    const Outcome<std::optional<Inner>> record = Read("{\"time\":\"late\"}", std::optional<Inner>());
    ASSERT_TRUE(record.value.has_value());
    // The bad time falls back to the 0.5 of a new Inner, since there was no earlier record to
    // keep.
    EXPECT_EQ(record.value->time, 0.5f);
    EXPECT_EQ(record.errors, "time: expected a number, found the string \"late\"");
}

TEST(FieldKinds, ListsRefuseMoreItemsThanTheyCouldHold)
{
    // Three hundred one-megabyte items from a few hundred bytes of text.
    using Huge = std::vector<std::array<std::uint8_t, std::size_t{1} << 20>>;
    // Builds an array of 300 zeros. An item of Huge takes 1,048,576 bytes, so making the list
    // would need about 300 MB before a single item had been checked.
    std::string text = "[0";
    for (int i = 1; i < 300; ++i)
        text += ",0";
    text += "]";
    const Outcome<Huge> got = Read(text, Huge());
    EXPECT_TRUE(got.value.empty());
    // One error for the whole list and none for the items, although a 0 is not a valid item here:
    // the count is refused before any item is read.
    EXPECT_EQ(got.errors, "300 items are more than a stored list may hold");
}

}  // namespace
