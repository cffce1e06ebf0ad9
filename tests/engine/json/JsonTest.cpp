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
        Repeated(R"("a long key of more than fifteen #":"a long value of more than fifteen")", 50000, "{",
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
        EXPECT_LE(engine::EstimateJsonDocumentBytes(text), 80 * text.size());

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
