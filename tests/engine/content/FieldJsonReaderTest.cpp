/*
 * Reads JSON into nested records and checks the error paths, what happens to absent members and
 * the reporting of unknown ones. Level holds Settings, which holds a list of Key, so one read
 * passes through records and a list. ReadLevel gives the tests a fresh error list each time and
 * returns it as text.
 */
#include "engine/content/FieldJsonReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/FieldKinds.h"

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

struct Key
{
    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("value", value);
    }

    float time = 0.0f;
    float value = 0.0f;
};

struct Settings
{
    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("curve", curve);
    }

    std::string name = "default";
    std::vector<Key> curve;
};

struct Level
{
    template <class V>
    void Fields(V& v)
    {
        v("id", id);
        v("settings", settings);
    }

    int id = 7;
    Settings settings;
};

// Fills the caller's record in place, so a test can set fields beforehand and see which ones the
// read leaves alone. An empty result means no errors.
std::string ReadLevel(const char* text, Level& level, bool reportUnknown = false)
{
    FieldErrors errors;
    FieldContext context(errors);
    context.reportUnknownMembers = reportUnknown;
    engine::ReadRecord(Json::parse(text), level, context);
    return errors.ToString();
}

TEST(FieldJsonReader, ErrorsNameThePathToTheField)
{
    Level level;
    const std::string errors = ReadLevel(
        R"({"id":"seven","settings":{"curve":[{"time":0},{"time":1},{"time":"late","value":2}],"name":3}})",
        level);
    // Errors follow the order in Fields, not the order in the text: "curve" comes first in the
    // JSON, yet the error for name is reported before it.
    EXPECT_EQ(errors,
              "id: expected a whole number, found a string\n"
              "settings.name: expected a string, found a number\n"
              "settings.curve[2].time: expected a number, found the string \"late\"");
    EXPECT_EQ(level.id, 7);
    EXPECT_EQ(level.settings.name, "default");
    ASSERT_EQ(level.settings.curve.size(), 3u);
    EXPECT_EQ(level.settings.curve[1].time, 1.0f);
    // A bad member does not spoil its item: time falls back to 0, and the value 2 beside it is
    // still read.
    EXPECT_EQ(level.settings.curve[2].time, 0.0f);
    EXPECT_EQ(level.settings.curve[2].value, 2.0f);
}

TEST(FieldJsonReader, AbsentMembersKeepTheirFields)
{
    Level level;
    level.settings.name = "kept";
    EXPECT_EQ(ReadLevel(R"({"settings":{}})", level), "");
    EXPECT_EQ(level.id, 7);
    EXPECT_EQ(level.settings.name, "kept");
}

TEST(FieldJsonReader, UnknownMembersAreReportedOnlyWhenAsked)
{
    // Has an unknown member at three depths: speed, settings.colour and settings.curve[0].tme.
    const char* text = R"({"id":1,"speed":2,"settings":{"name":"a","colour":[1],"curve":[{"tme":3}]}})";
    Level quiet;
    EXPECT_EQ(ReadLevel(text, quiet), "");
    EXPECT_EQ(quiet.id, 1);

    Level strict;
    // A record reports its unknown members after reading its known ones, so the deepest comes
    // first and "speed", though early in the text, comes last. The known members are still read.
    EXPECT_EQ(ReadLevel(text, strict, true),
              "settings.curve[0].tme: not a stored field of this type\n"
              "settings.colour: not a stored field of this type\n"
              "speed: not a stored field of this type");
    EXPECT_EQ(strict.id, 1);
    EXPECT_EQ(strict.settings.name, "a");
}

}  // namespace
