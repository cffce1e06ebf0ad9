#include "engine/json/Json.h"

#include <malloc.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
using engine::Json;

std::string Nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, ParseFailuresKeepTheValueAndSayWhere)
{
    Json value = 5;
    std::string error;
    EXPECT_FALSE(engine::ParseJson(R"({"a":)", value, &error));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(error.rfind("parse error at line 1, column 6: ", 0), 0u) << error;
}

TEST(Json, NestingIsLimited)
{
    Json value;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth), value, &error)) << error;
    EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1), value, &error));
    EXPECT_EQ(error, "nesting deeper than 512 levels");
    EXPECT_FALSE(engine::ParseJson(std::string(1000000, '{'), value, &error));
    // Brackets inside strings, escaped quotes included, are text.
    const std::string inString = "[\"\\\"" + std::string(600, '[') + "\"]";
    EXPECT_TRUE(engine::ParseJson(inString, value, &error)) << error;
}

// `count` items between `open` and `close`, separated by commas; "#" in the item becomes its number, so
// that the keys of an object differ.
std::string Repeated(std::string_view item, int count, std::string_view open, std::string_view close)
{
    std::string text(open);
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            text += ',';
        for (const char c : item)
            text += c == '#' ? std::to_string(i) : std::string(1, c);
    }
    return text + std::string(close);
}

// What a parsed document takes stays within the estimate the parser holds to its limit, for the shapes
// that take most for their length; past the limit the text is refused before anything is parsed.
TEST(Json, ADocumentIsHeldToTheMemoryItMayTake)
{
    const std::string shapes[] = {
        Repeated("[]", 200000, "[", "]"),
        Repeated("{}", 200000, "[", "]"),
        Repeated("0", 200000, "[", "]"),
        Repeated(R"("#":[])", 200000, "{", "}"),
        Repeated(R"("a long key of more than fifteen #":"a long value of more than fifteen")", 10000, "{",
                 "}"),
        Repeated(R"({"a":{"b":[1,2,{"c":"d"}]}})", 50000, "[", "]"),
    };
    for (const std::string& text : shapes)
    {
        SCOPED_TRACE(text.substr(0, 40));
        const size_t before = mallinfo2().uordblks;
        auto value = std::make_unique<Json>();
        std::string error;
        ASSERT_TRUE(engine::ParseJson(text, *value, &error)) << error;
        const size_t used = mallinfo2().uordblks - before;
        EXPECT_LE(used, engine::EstimateJsonDocumentBytes(text));
        // A small multiple of the text at most, however it is made up.
        EXPECT_LE(engine::EstimateJsonDocumentBytes(text), 100 * text.size());

        Json kept = 5;
        const size_t limit = engine::EstimateJsonDocumentBytes(text) - 1;
        EXPECT_FALSE(engine::ParseJson(text, kept, &error, limit));
        EXPECT_EQ(kept, 5);
        EXPECT_NE(error.find("more than a document may take"), std::string::npos) << error;
    }
    // The default limit takes any document of the size of real content, and refuses text that would
    // take more than it.
    Json value;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(Repeated("[]", 800000, "[", "]"), value, &error)) << error;
    EXPECT_FALSE(engine::ParseJson(Repeated("[]", 2000000, "[", "]"), value, &error));
    EXPECT_NE(error.find("more than a document may take (256 MiB)"), std::string::npos) << error;
    // Long strings are text, not values: a file of one long string is read.
    EXPECT_TRUE(engine::ParseJson("[\"" + std::string(20 << 20, 'x') + "\"]", value, &error)) << error;
}

// The reader builds what nlohmann's own reader builds, member order and repeated keys included (the later
// value stands, in the earlier member's place), and fails where it fails, with the same description.
TEST(Json, ReadsWhatTheLibraryReads)
{
    const std::string texts[] = {
        R"({"b":1,"a":2,"c":{"z":[],"y":{}}})",
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1},"b":0,"a":[2,{"a":1,"a":null}]})",
        R"([1,-2,18446744073709551615,-9223372036854775808,1.5e300,true,false,null,"\u00e9\ud83d\ude00"])",
        // Past the size at which the reader looks members up by hash, repeats included.
        R"({"k7":"first","k99":[],)" + Repeated(R"("k#":#)", 100, "", "}"),
        Repeated(R"("#":{"#":#,"x":1,"#":2})", 50, "{", "}"),
        "  {\n\"a\" : [ 1 , 2 ] }  ",
        "",
        "{",
        R"({"a":1,})",
        R"({"a" 1})",
        "[1,2] 3",
        R"({"a":"\ud800"})",
        "nul",
    };
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text.substr(0, 60));
        Json ours = 5;
        std::string error;
        const bool read = engine::ParseJson(text, ours, &error);
        Json theirs;
        std::string theirError;
        try
        {
            theirs = Json::parse(text);
        }
        catch (const Json::exception& exception)
        {
            theirError = exception.what();
        }
        ASSERT_EQ(read, theirError.empty()) << error << " / " << theirError;
        if (read)
        {
            EXPECT_EQ(engine::DumpJson(ours), engine::DumpJson(theirs));
        }
        else
        {
            EXPECT_EQ(ours, 5);
            EXPECT_EQ(theirError.substr(theirError.find("] ") + 2), error);
        }
    }
}

// A damaged or hostile file holding one huge object is read in time in proportion to its length (an
// object used to compare each new member's key with every earlier one: a minute for this one).
TEST(Json, AHugeObjectKeepsItsMembersInOrder)
{
    constexpr int kMembers = 200000;
    // Keys in no sorted order, so that an order by key would show.
    const auto key = [](int i) { return std::to_string((i * 7919) % kMembers); };
    std::string text = "{";
    for (int i = 0; i < kMembers; ++i)
        text += (i > 0 ? ",\"" : "\"") + key(i) + "\":" + std::to_string(i);
    // A repeat of the first key and of one in the middle: the later value stands, in the first place.
    text += ",\"" + key(0) + "\":-1,\"" + key(kMembers / 2) + "\":-2}";
    Json value;
    std::string error;
    ASSERT_TRUE(engine::ParseJson(text, value, &error)) << error;
    ASSERT_TRUE(value.is_object());
    ASSERT_EQ(value.size(), static_cast<size_t>(kMembers));
    int i = 0;
    for (auto member = value.begin(); member != value.end(); ++member, ++i)
    {
        ASSERT_EQ(member.key(), key(i));
        const int expected = i == 0 ? -1 : i == kMembers / 2 ? -2 : i;
        ASSERT_EQ(member.value(), expected) << member.key();
    }
    // Written out and read again, it is the same text.
    const std::string written = engine::DumpJson(value);
    Json again;
    ASSERT_TRUE(engine::ParseJson(written, again, &error)) << error;
    EXPECT_EQ(engine::DumpJson(again), written);
}

// A NUL byte used to end the document for the library's reader, so that a file padded with zeros or cut
// short after a failed write read as whole. Text after the document is an error, a NUL included.
TEST(Json, NothingButWhiteSpaceMayFollowTheDocument)
{
    using namespace std::string_literals;
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"{\"a\":1}\0{\"b\":"s, "a NUL byte at line 1, column 8: JSON text holds none"},
        {"[1]\0xyz"s, "a NUL byte at line 1, column 4: JSON text holds none"},
        {"{\n  \"a\": 1\n}\n\0\0\0"s, "a NUL byte at line 4, column 1: JSON text holds none"},
        {"[\"a\0b\"]"s, "a NUL byte at line 1, column 4: JSON text holds none"},
        {"\0"s, "a NUL byte at line 1, column 1: JSON text holds none"},
        {"[1] [2]"s, "syntax error while parsing value - unexpected '['; expected end of input"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.error);
        Json value = 5;
        std::string error;
        EXPECT_FALSE(engine::ParseJson(each.text, value, &error));
        EXPECT_EQ(value, 5);
        EXPECT_NE(error.find(each.error), std::string::npos) << error;
    }
    Json value;
    EXPECT_TRUE(engine::ParseJson("[1] \n\t\r ", value));
    EXPECT_EQ(value, Json::array({1}));
}

// Text longer than any stored file could be is refused before anything is read.
TEST(Json, TextIsHeldToItsLongest)
{
    std::string text = "0" + std::string(engine::kMaxJsonTextBytes - 1, ' ');
    Json value = 5;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(text, value, &error)) << error;
    EXPECT_EQ(value, 0);
    text += ' ';
    value = 5;
    EXPECT_FALSE(engine::ParseJson(text, value, &error));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(error, "the text is 67108865 bytes long, more than a document may be (64 MiB)");
}

TEST(Json, DumpReplacesBadTextInsteadOfFailing)
{
    const Json value = std::string("ok \xff\xfe end");
    EXPECT_EQ(engine::DumpJson(value), "\"ok \xef\xbf\xbd\xef\xbf\xbd end\"");
}

TEST(Json, PrettyTextIsIndentedByFourSpaces)
{
    Json value = Json::object();
    value["a"] = 1;
    EXPECT_EQ(engine::DumpJson(value, true), "{\n    \"a\": 1\n}");
    EXPECT_EQ(engine::DumpJson(value), R"({"a":1})");
}

}  // namespace
