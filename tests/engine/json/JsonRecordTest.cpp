/*
 * Exercises the conversion between C++ structs and JSON text. A record lists its stored members in
 * a Fields template, which passes each name and member to a visitor; ToJson writes from that list,
 * while FromJson and FromJsonOverwrite read by it. Failures come in two grades: text that does not
 * parse, or whose root is not an object, fails the call and leaves the record untouched, whereas
 * an unsuitable member only adds a field error and the call still succeeds. The small save
 * document pins exact text and messages, and the record with many value kinds covers round trips
 * and hostile input.
 */
#include "engine/json/JsonRecord.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"

namespace
{
using engine::FieldErrors;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

// --- The save document's records --------------------------------------------------------------------

struct GameProgression
{
    // The names here are the stored format, so renaming one makes existing text look like it holds
    // an unknown member, which is ignored. The order of the calls is the order of the members in
    // the written text.
    template <class V>
    void Fields(V& v)
    {
        v("highestLevelCompleted", highestLevelCompleted);
        v("highestLevelDiscovered", highestLevelDiscovered);
        v("lastLevelPlayed", lastLevelPlayed);
    }

    std::int32_t highestLevelCompleted = 0;
    std::int32_t highestLevelDiscovered = 0;
    std::int32_t lastLevelPlayed = 0;
};

struct GamePreferences
{
    template <class V>
    void Fields(V& v)
    {
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("vibrationEnabled", vibrationEnabled);
        v("controllerSoundsEnabled", controllerSoundsEnabled);
        v("touchUIVisible", touchUIVisible);
        v("rumbleDebuggery", rumbleDebuggery);
    }

    // These initialisers are also what a reader gets for members the text leaves out: FromJson on
    // empty text yields a music volume of 1.0.
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool vibrationEnabled = true;
    bool controllerSoundsEnabled = true;
    bool touchUIVisible = true;
    std::int32_t rumbleDebuggery = 0;
};

struct SaveDocument
{
    // Members that are records themselves are passed like plain values and become nested objects.
    // Their names also form the path in error messages, as in "gameProgression.lastLevelPlayed".
    template <class V>
    void Fields(V& v)
    {
        v("gameProgression", gameProgression);
        v("gamePreferences", gamePreferences);
    }

    GameProgression gameProgression;
    GamePreferences gamePreferences;
    // Left out of Fields, so it is neither written nor read; the overwrite test checks that it
    // stays at 2.0 in each case.
    float minSaveInterval = 2.0f;  // not stored
};

// --- A record with every value kind ------------------------------------------------------------------

enum class Tier : std::uint8_t
{
    Off,
    Low,
    High,
};
// Gives Tier its names, which lets text say "Low". Mask has no such list and is read from a number
// in these tests.
ENUM_NAMES(Tier, Off, Low, High)

enum class Mask : std::uint32_t
{
    None = 0,
    Blur = 1,
    Glow = 2,
};

// The non-empty default tag lets tests tell three outcomes apart: a default ("point"), an empty
// string that was really read (""), and a value kept from before.
struct Point
{
    template <class V>
    void Fields(V& v)
    {
        v("x", x);
        v("tag", tag);
    }

    float x = 0.0f;
    std::string tag = "point";
};

// Holds a member for each kind of value the tests cover. A new member must also be added to
// Fields, to FilledEverything and to the round-trip checks, otherwise it goes untested without any
// failure.
struct Everything
{
    template <class V>
    void Fields(V& v)
    {
        v("flag", flag);
        v("i8", i8);
        v("u8", u8);
        v("i16", i16);
        v("u16", u16);
        v("i32", i32);
        v("u32", u32);
        v("i64", i64);
        v("u64", u64);
        v("f", f);
        v("d", d);
        v("text", text);
        v("tier", tier);
        v("mask", mask);
        v("ints", ints);
        v("points", points);
        v("triple", triple);
        v("maybe", maybe);
        v("maybePoint", maybePoint);
        v("grid", grid);
        v("bits", bits);
        v("v2", v2);
        v("v3", v3);
        v("v4", v4);
        v("v2i", v2i);
        v("v3i", v3i);
        v("rotation", rotation);
        v("nested", nested);
        v("edges", edges);
    }

    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string text;
    Tier tier = Tier::Off;
    Mask mask = Mask::None;
    std::vector<int> ints;
    std::vector<Point> points;
    std::array<float, 3> triple{};
    std::optional<int> maybe;
    std::optional<Point> maybePoint;
    std::vector<std::vector<int>> grid;
    std::vector<bool> bits;
    Vector2 v2{0.0f};
    Vector3 v3{0.0f};
    Vector4 v4{0.0f};
    Vector2Int v2i{0};
    Vector3Int v3i{0};
    Quaternion rotation = engine::QuaternionIdentity();
    Point nested;
    std::vector<float> edges;
};

// Gives each member a value different from its initialiser, so a member lost in writing or reading
// comes back as its default and is noticed.
Everything FilledEverything()
{
    Everything e;
    e.flag = true;
    // The integer limits catch narrowing and detours through floating point. The largest 64-bit
    // unsigned value, 18446744073709551615, has no exact double and would round up to 2^64.
    e.i8 = std::numeric_limits<std::int8_t>::min();
    e.u8 = std::numeric_limits<std::uint8_t>::max();
    e.i16 = -12345;
    e.u16 = 65535;
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.u32 = std::numeric_limits<std::uint32_t>::max();
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 0.1f;
    // One third has no finite binary or decimal form, so enough digits must be written for the
    // same double to be read back.
    e.d = 1.0 / 3.0;
    // Covers characters that need escaping (newline, quote, backslash) next to a two-byte UTF-8
    // sequence.
    e.text = "line\nbreak \"quoted\" \xc3\xa9 \\";
    e.tier = Tier::High;
    // Blur and Glow combined is 3, which matches no enumerator. It must survive as a number.
    e.mask = static_cast<Mask>(3);
    e.ints = {1, -2, 3};
    e.points = {Point{1.5f, "a"}, Point{-2.0f, ""}};
    e.triple = {1.0f, 2.0f, 3.0f};
    // An optional holding 0 must not be confused with an empty one.
    e.maybe = 0;
    e.maybePoint = Point{4.0f, "maybe"};
    // The empty middle row has to stay a row; dropping it would shift {3} to index 1.
    e.grid = {{1, 2}, {}, {3}};
    e.bits = {true, false, true};
    e.v2 = {1.0f, -1.0f};
    e.v3 = {0.5f, 0.25f, 0.125f};
    e.v4 = {1.0f, 2.0f, 3.0f, 4.0f};
    e.v2i = {-7, 7};
    e.v3i = {1, 2, 3};
    e.rotation = engine::QuaternionFromEuler({10.0f, 20.0f, 30.0f});
    e.nested = Point{9.0f, "nested"};
    // The hard cases for float text: values JSON has no number for, the sign of zero, and the ends
    // of the range. 1e-38f lies below the smallest normal float, so it is subnormal, and 16777217
    // is 2^24 + 1, which a float already rounds to 16777216 before it is written.
    e.edges = {std::numeric_limits<float>::quiet_NaN(),
               std::numeric_limits<float>::infinity(),
               -std::numeric_limits<float>::infinity(),
               -0.0f,
               std::numeric_limits<float>::denorm_min(),
               std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(),
               std::numeric_limits<float>::min(),
               1e-38f,
               16777217.0f};
    return e;
}

// Plain equality would be wrong both ways here: it calls -0.0f equal to 0.0f, and it never matches
// NaN with NaN. Comparing bits separates the zeros (0x80000000 against 0), while any two NaNs
// count as the same whatever their payload.
bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

TEST(JsonRecord, EveryValueKindRoundTrips)
{
    Everything original = FilledEverything();
    const std::string text = engine::ToJson(original);
    FieldErrors errors;
    std::string error;
    std::optional<Everything> back = engine::FromJson<Everything>(text, &error, &errors);
    // Must stop the test on failure, because the optional is dereferenced just below.
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_TRUE(errors.Empty()) << errors.ToString();

    const Everything& b = *back;
    EXPECT_EQ(b.flag, original.flag);
    EXPECT_EQ(b.i8, original.i8);
    EXPECT_EQ(b.u8, original.u8);
    EXPECT_EQ(b.i16, original.i16);
    EXPECT_EQ(b.u16, original.u16);
    EXPECT_EQ(b.i32, original.i32);
    EXPECT_EQ(b.u32, original.u32);
    EXPECT_EQ(b.i64, original.i64);
    EXPECT_EQ(b.u64, original.u64);
    EXPECT_EQ(b.f, original.f);
    EXPECT_EQ(b.d, original.d);
    EXPECT_EQ(b.text, original.text);
    EXPECT_EQ(b.tier, original.tier);
    EXPECT_EQ(b.mask, original.mask);
    EXPECT_EQ(b.ints, original.ints);
    // Asserted, not just expected, since the next lines index into the list.
    ASSERT_EQ(b.points.size(), 2u);
    EXPECT_EQ(b.points[0].x, 1.5f);
    EXPECT_EQ(b.points[1].tag, "");
    EXPECT_EQ(b.triple, original.triple);
    EXPECT_EQ(b.maybe, original.maybe);
    ASSERT_TRUE(b.maybePoint.has_value());
    EXPECT_EQ(b.maybePoint->tag, "maybe");
    EXPECT_EQ(b.grid, original.grid);
    EXPECT_EQ(b.bits, original.bits);
    EXPECT_EQ(b.v2, original.v2);
    EXPECT_EQ(b.v3, original.v3);
    EXPECT_EQ(b.v4, original.v4);
    EXPECT_EQ(b.v2i, original.v2i);
    EXPECT_EQ(b.v3i, original.v3i);
    // Exact equality without a tolerance: the components must come back as the very same floats.
    EXPECT_EQ(b.rotation, original.rotation);
    EXPECT_EQ(b.nested.tag, "nested");
    ASSERT_EQ(b.edges.size(), original.edges.size());
    for (std::size_t i = 0; i < b.edges.size(); ++i)
        EXPECT_TRUE(SameBits(b.edges[i], original.edges[i])) << i << ": " << b.edges[i];
    // Writing what was read gives the same text again.
    EXPECT_EQ(engine::ToJson(*back), text);
}

TEST(JsonRecord, HandWrittenFormsReadIntoEveryKind)
{
    // Enumerations by name and by number, quaternions in both forms, whole numbers as 1.0.
    const char* text = R"({"tier":"Low","mask":2,"i32":5.0,"f":3,"rotation":[0,90,0],
                          "nested":{"tag":"n"},"points":[{"x":1}],
                          "maybe":null,"v3":{"x":1,"y":2,"z":3}})";
    // Starts from a filled record, not a default one, so that kept, replaced and cleared members
    // can be told apart.
    Everything e = FilledEverything();
    FieldErrors errors;
    ASSERT_TRUE(engine::FromJsonOverwrite(text, e, nullptr, &errors));
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    EXPECT_EQ(e.tier, Tier::Low);
    EXPECT_EQ(e.mask, Mask::Glow);
    EXPECT_EQ(e.i32, 5);
    EXPECT_EQ(e.f, 3.0f);
    // Three numbers are read as Euler angles in degrees; the four-number form further down gives
    // the components themselves.
    EXPECT_EQ(e.rotation, engine::QuaternionFromEuler({0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(e.nested.tag, "n");
    EXPECT_EQ(e.nested.x, 9.0f);  // absent from the text: kept
    // A list is replaced, not merged: the two old points give way to the single one in the text.
    ASSERT_EQ(e.points.size(), 1u);
    EXPECT_EQ(e.points[0].tag, "point");  // a new item starts from its defaults
    // The optional held 0 before, so null clears it instead of being ignored.
    EXPECT_FALSE(e.maybe.has_value());
    EXPECT_EQ(e.v3, Vector3(1, 2, 3));
    EXPECT_EQ(e.text, FilledEverything().text);

    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"rotation":[0.5,0.5,0.5,0.5]})", e));
    EXPECT_EQ(e.rotation.w, 0.5f);
    EXPECT_EQ(e.rotation.x, 0.5f);
}

TEST(JsonRecord, TheSaveDocumentIsCompactAndInDeclaredOrder)
{
    SaveDocument document;
    // Whole floats keep their ".0" while integers have none, so 1.0 and 0 show the member's type.
    // The text has no spaces or line breaks.
    EXPECT_EQ(
        engine::ToJson(document),
        R"({"gameProgression":{"highestLevelCompleted":0,"highestLevelDiscovered":0,"lastLevelPlayed":0},)"
        R"("gamePreferences":{"musicVolume":1.0,"soundVolume":1.0,"vibrationEnabled":true,)"
        R"("controllerSoundsEnabled":true,"touchUIVisible":true,"rumbleDebuggery":0}})");
    document.gamePreferences.musicVolume = 0.3f;
    const std::string pretty = engine::ToJson(document, {.pretty = true});
    EXPECT_NE(pretty.find("{\n    \"gameProgression\": {\n        \"highestLevelCompleted\": 0,"),
              std::string::npos)
        << pretty;
    // 0.3f is slightly more than 0.3 as a double. The writer must give the short decimal that
    // reads back as the same float, not the widened digits.
    EXPECT_NE(pretty.find("\"musicVolume\": 0.3,"), std::string::npos) << pretty;
}

TEST(JsonRecord, OverwriteRules)
{
    // One call to FromJsonOverwrite with everything it may report, plus the complete record
    // afterwards, so a change to an unrelated member is caught too.
    struct Case
    {
        const char* name;
        std::string text;
        bool ok;
        const char* error;        // start of the parse error
        const char* fieldErrors;  // every field error
        const char* after;        // the record written back
    };
    // The record starts as: completed 1010, discovered 2020, music 0.5, vibration off.
    const char* unchanged =
        R"({"gameProgression":{"highestLevelCompleted":1010,"highestLevelDiscovered":2020,"lastLevelPlayed":0},)"
        R"("gamePreferences":{"musicVolume":0.5,"soundVolume":1.0,"vibrationEnabled":false,)"
        R"("controllerSoundsEnabled":true,"touchUIVisible":true,"rumbleDebuggery":0}})";
    // Columns count from 1. The truncated text is 63 characters long and its error is at column
    // 64, just past the end; in the trailing-text case the stray x is character 46. Both contain a
    // complete lastLevelPlayed of 3030 that must not reach the record, so parsing has to finish
    // before anything is stored. In the wrong-kinds case the text has vibrationEnabled before
    // musicVolume, yet the errors come the other way round, in the order of Fields.
    const Case cases[] = {
        {"present members overwrite, absent ones keep",
         R"({"gameProgression":{"lastLevelPlayed":3030},"gamePreferences":{"soundVolume":0.25}})", true, "",
         "",
         R"({"gameProgression":{"highestLevelCompleted":1010,"highestLevelDiscovered":2020,"lastLevelPlayed":3030},)"
         R"("gamePreferences":{"musicVolume":0.5,"soundVolume":0.25,"vibrationEnabled":false,)"
         R"("controllerSoundsEnabled":true,"touchUIVisible":true,"rumbleDebuggery":0}})"},
        {"an empty object changes nothing", "{}", true, "", "", unchanged},
        {"unknown members are ignored",
         R"({"cloud":{"slot":1},"gamePreferences":{"extra":[1,2],"minSaveInterval":9}})", true, "", "",
         unchanged},
        {"integers read from 1.0, floats from 1",
         R"({"gameProgression":{"lastLevelPlayed":4040.0},"gamePreferences":{"musicVolume":0}})", true, "",
         "",
         R"({"gameProgression":{"highestLevelCompleted":1010,"highestLevelDiscovered":2020,"lastLevelPlayed":4040},)"
         R"("gamePreferences":{"musicVolume":0.0,"soundVolume":1.0,"vibrationEnabled":false,)"
         R"("controllerSoundsEnabled":true,"touchUIVisible":true,"rumbleDebuggery":0}})"},
        {"1.5 is not an integer", R"({"gameProgression":{"lastLevelPlayed":1.5}})", true, "",
         "gameProgression.lastLevelPlayed: expected a whole number, found 1.5", unchanged},
        {"wrong kinds keep their fields",
         R"({"gameProgression":[1],"gamePreferences":{"vibrationEnabled":"yes","musicVolume":null}})", true,
         "",
         "gameProgression: expected an object, found an array\n"
         "gamePreferences.musicVolume: expected a number, found null\n"
         "gamePreferences.vibrationEnabled: expected true or false, found a string",
         unchanged},
        {"truncated text changes nothing",
         R"({"gameProgression":{"lastLevelPlayed":3030},"gamePreferences":{)", false,
         "parse error at line 1, column 64", "", unchanged},
        {"trailing text is a parse error", R"({"gameProgression":{"lastLevelPlayed":3030}} x)", false,
         "parse error at line 1, column 46", "", unchanged},
        {"an array is not a record", "[1,2]", false, "expected a JSON object, found an array", "", unchanged},
        {"null is not a record", "null", false, "expected a JSON object, found null", "", unchanged},
        {"empty text is nothing stored yet", "", true, "", "", unchanged},
        {"blank text is nothing stored yet", " \r\n\t", true, "", "", unchanged},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Built anew for each case, so that no case sees what an earlier one stored.
        SaveDocument document;
        document.gameProgression.highestLevelCompleted = 1010;
        document.gameProgression.highestLevelDiscovered = 2020;
        document.gamePreferences.musicVolume = 0.5f;
        document.gamePreferences.vibrationEnabled = false;
        std::string error;
        FieldErrors fieldErrors;
        // True does not mean that each member was read: a case with field errors still returns
        // true.
        EXPECT_EQ(engine::FromJsonOverwrite(each.text, document, &error, &fieldErrors), each.ok);
        // Searching backwards from position 0 can only match at the start, making this a prefix
        // test. An empty expectation matches any text, so the next check is what demands an empty
        // error on success.
        EXPECT_EQ(error.rfind(each.error, 0), 0u) << error;
        EXPECT_EQ(each.ok, error.empty()) << error;
        EXPECT_EQ(fieldErrors.ToString(), each.fieldErrors);
        EXPECT_EQ(engine::ToJson(document), each.after);
        EXPECT_EQ(document.minSaveInterval, 2.0f);
    }
}

TEST(JsonRecord, FieldErrorsAreLoggedWhenTheCallerCollectsNone)
{
    engine::test::LogCapture log;
    SaveDocument document;
    // Passing no FieldErrors is the point here: the message then goes to the log with a "JSON
    // record: " prefix, and the call still succeeds.
    EXPECT_TRUE(engine::FromJsonOverwrite(R"({"gamePreferences":{"soundVolume":"loud"}})", document));
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "JSON record: gamePreferences.soundVolume: expected a number, found the string \"loud\""}));
    EXPECT_EQ(document.gamePreferences.soundVolume, 1.0f);
}

TEST(JsonRecord, FromJsonGivesNoneForTextThatIsNotARecord)
{
    std::string error;
    EXPECT_FALSE(engine::FromJson<SaveDocument>("{\"gameProgression\":", &error).has_value());
    EXPECT_FALSE(error.empty());
    // Empty text counts as nothing stored yet and gives a default record, unlike the truncated
    // text above, which gives no value.
    const std::optional<SaveDocument> empty = engine::FromJson<SaveDocument>("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->gamePreferences.musicVolume, 1.0f);
    const std::optional<SaveDocument> read =
        engine::FromJson<SaveDocument>(R"({"gameProgression":{"highestLevelCompleted":9930}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->gameProgression.highestLevelCompleted, 9930);
}

// Reserves the final size first, as callers ask for up to a million repeats and the text would
// otherwise be copied again each time it grew.
std::string Repeat(const std::string& part, std::size_t times)
{
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

TEST(JsonRecord, MalformedInputNeverCrashesAndFailedParsesChangeNothing)
{
    // Records only whether the call succeeds and whether field errors appear, not their wording.
    // The text is a std::string because one case holds a NUL byte, where a C string would end.
    struct Case
    {
        const char* name;
        std::string text;
        bool ok;
        bool fieldErrors;
    };
    // A parser that recurses without a limit could exhaust the stack on this.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Nesting of 400 lists parses and is then a field error, because a list is no integer; 600 is
    // already a parse error. The two cases hold the depth limit between those sizes.
    const std::string deepInField = "{\"ints\":" + std::string(400, '[') + std::string(400, ']') + "}";
    const std::string tooDeepInField = "{\"ints\":" + std::string(600, '[') + std::string(600, ']') + "}";
    // Has 1,000,001 items under a name no record knows, so they must be parsed and then skipped
    // without an error.
    const std::string hugeUnknown = "{\"unknown\":[0" + Repeat(",0", 1000000) + "]}";
    const std::string hugeList = "{\"ints\":[1" + Repeat(",1", 1000000) + "]}";
    // Unlike the list above, each of the 100,001 items is of the wrong kind, which puts the load
    // on error collection.
    const std::string hugeBadList = "{\"ints\":[\"a\"" + Repeat(",\"a\"", 100000) + "]}";
    const std::string longText = "{\"text\":\"" + std::string(1 << 20, 'x') + "\"}";
    // Where a number fails depends on its size: 1e400 exceeds double and fails the parse, while
    // 1e39 fits a double but not a float and is only a field error. The NUL case passes its length
    // of 14 explicitly; without it the string would end after the letter a and test truncation
    // instead.
    const Case cases[] = {
        {"truncated at the start", "{", false, false},
        {"truncated in a key", "{\"fla", false, false},
        {"truncated after a colon", "{\"flag\":", false, false},
        {"truncated in a list", "{\"ints\":[1,2", false, false},
        {"truncated in a nested record", "{\"nested\":{\"x\":1", false, false},
        {"a number at the root", "5", false, false},
        {"a string at the root", "\"{}\"", false, false},
        {"true at the root", "true", false, false},
        {"a record as a number", "{\"nested\":5,\"points\":[5,\"a\",null]}", true, true},
        {"a list as an object", "{\"ints\":{\"0\":1},\"grid\":[[1],{}],\"bits\":[1]}", true, true},
        {"a vector of the wrong shape", "{\"v3\":[1,2,3,4],\"v2\":{},\"rotation\":[[0],0,0]}", true, true},
        {"a string as everything",
         "{\"flag\":\"\",\"i8\":\"\",\"u64\":\"\",\"f\":\"\",\"tier\":\"\",\"triple\":\"\",\"maybe\":\"\","
         "\"v4\":\"\"}",
         true, true},
        {"objects as everything", "{\"flag\":{},\"text\":{},\"mask\":{},\"maybePoint\":[],\"edges\":{}}",
         true, true},
        {"very deep nesting", deep, false, false},
        {"deep nesting in a field", deepInField, true, true},
        {"too deep nesting in a field", tooDeepInField, false, false},
        {"a number beyond double", "{\"d\":1e400}", false, false},
        {"a number beyond float", "{\"f\":1e39,\"edges\":[-1e39]}", true, true},
        {"a number beyond every integer", "{\"i64\":99999999999999999999999,\"u64\":-1}", true, true},
        {"NaN as a bare word", "{\"f\":NaN}", false, false},
        {"Infinity as a bare word", "{\"f\":Infinity}", false, false},
        {"minus Infinity as a bare word", "{\"f\":-Infinity}", false, false},
        {"NaN as a string into an integer", "{\"i32\":\"NaN\"}", true, true},
        {"bytes that are not UTF-8", "{\"text\":\"\xff\xfe\"}", false, false},
        {"a lone surrogate escape", "{\"text\":\"\\ud800\"}", false, false},
        {"a NUL byte in the text", std::string("{\"text\":\"a\0b\"}", 14), false, false},
        {"a control character in a string", "{\"text\":\"a\tb\"}", false, false},
        {"a huge unknown list", hugeUnknown, true, false},
        {"a huge list", hugeList, true, false},
        {"a huge list of wrong items", hugeBadList, true, true},
        {"a long string", longText, true, false},
        {"duplicate keys: the last wins", "{\"i32\":1,\"i32\":2}", true, false},
        {"an empty key", "{\"\":1}", true, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Everything record = FilledEverything();
        // Everything has no equality operator, so its JSON text serves as the snapshot. Text also
        // copes with the NaN in edges, which would never compare equal to itself.
        const std::string before = engine::ToJson(record);
        std::string error;
        FieldErrors fieldErrors;
        EXPECT_EQ(engine::FromJsonOverwrite(each.text, record, &error, &fieldErrors), each.ok) << error;
        EXPECT_EQ(!fieldErrors.Empty(), each.fieldErrors) << fieldErrors.ToString();
        // Only a failed call promises an untouched record. After a success with field errors,
        // suitable members of the same text may have been stored, so the snapshot does not apply.
        if (!each.ok)
        {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(engine::ToJson(record), before);
        }
    }
}

}  // namespace
