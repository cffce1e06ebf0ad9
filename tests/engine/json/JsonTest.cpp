#include "engine/json/Json.h"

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
