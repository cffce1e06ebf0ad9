/*
 * Writes and reads small records through the JSON helper and its vector and colour converters. A
 * record lists its members in a Fields template that serves both directions, since the visitor
 * passed in either writes a member or fills it. Other tests call the converters directly to check
 * channel conversion and type refusal, and the last one covers text that cannot be read in full.
 */
#include "foundation/text/JsonHelper.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Nested in Record to put a colour one level down and a list of vectors beside it.
struct Inner
{
    engine::Color tint{0.5f, 0.25f, 1.0f, 1.0f};
    std::vector<engine::Vector2> points;

    // The strings are the JSON keys. The function is not const, because reading assigns to the
    // members through the same list that writing uses.
    template <class V>
    void Fields(V& v)
    {
        v("tint", tint);
        v("points", points);
    }
};

struct Record
{
    engine::Vector3 position{0, 0, 0};
    engine::Color32 bytes{};
    int count = 0;
    std::string name;
    Inner inner;

    template <class V>
    void Fields(V& v)
    {
        v("position", position);
        v("bytes", bytes);
        v("count", count);
        v("name", name);
        v("inner", inner);
    }
};

TEST(JsonHelper, VectorsAndColoursAreObjectsAtAnyDepthAndReadBack)
{
    Record record;
    record.position = {1, 2, 3};
    record.bytes = {255, 128, 0, 255};
    record.count = 4;
    record.name = "box";
    record.inner.points = {{1, 2}, {3, 4}};
    const std::string text = JsonHelper::Serialize(record);

    engine::Json document;
    ASSERT_TRUE(engine::ParseJson(text, document));
    EXPECT_EQ(document["position"], engine::Json::parse(R"({"x":1.0,"y":2.0,"z":3.0})"));
    EXPECT_EQ(document["position"].size(), 3u);
    // Channels of a Color32 are written as whole numbers, while the Color in tint keeps its
    // fractions.
    EXPECT_TRUE(document["bytes"]["g"].is_number_integer());
    EXPECT_EQ(document["bytes"]["g"], 128);
    EXPECT_EQ(document["inner"]["points"][1]["y"], 4.0f);
    EXPECT_EQ(document["inner"]["tint"]["g"], 0.25f);

    const std::optional<Record> back = JsonHelper::Deserialize<Record>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->position, record.position);
    EXPECT_EQ(back->bytes, record.bytes);
    EXPECT_EQ(back->count, 4);
    EXPECT_EQ(back->name, "box");
    EXPECT_EQ(back->inner.points, record.inner.points);
    EXPECT_EQ(back->inner.tint, record.inner.tint);
}

TEST(JsonHelper, FloatChannelsIntoAnEightBitColourClampAndTruncate)
{
    // A channel is clamped to 0 to 1, scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so
    // 127.
    struct Case
    {
        float channel;
        uint8_t expected;
    } cases[] = {{1.5f, 255}, {0.5f, 127}, {-0.2f, 0}, {1.0f, 255}};
    for (const Case& c : cases)
    {
        engine::Json map = {{"r", c.channel}, {"g", 0.0}, {"b", 0.0}, {"a", 1.0}};
        engine::Color32 colour;
        ASSERT_TRUE(ColorConverter::ReadJson(map, colour));
        EXPECT_EQ(colour.r, c.expected) << c.channel;
    }
}

TEST(JsonHelper, ConvertersRefuseOtherTypesByName)
{
    EXPECT_TRUE(VectorConverter::CanConvert(typeid(engine::Vector4)));
    EXPECT_FALSE(VectorConverter::CanConvert(typeid(engine::Color)));
    EXPECT_TRUE(ColorConverter::CanConvert(typeid(engine::Color32)));
    EXPECT_FALSE(ColorConverter::CanConvert(typeid(engine::Vector3)));

    engine::test::LogCapture log;
    // An int fits neither converter. Writing it gives a JSON null, reading into it gives false,
    // and both leave an error in the log.
    EXPECT_TRUE(VectorConverter::WriteJson(3).is_null());
    int out = 0;
    EXPECT_FALSE(ColorConverter::ReadJson(engine::Json::object(), out));
    EXPECT_TRUE(
        log.ContainsPart(engine::LogLevel::Error, "Can only write Vector2,3,4. Not objects of type "));
    EXPECT_TRUE(
        log.ContainsPart(engine::LogLevel::Error, "Can only read Color and Color32. Not objects of type "));
}

TEST(JsonHelper, UnreadableTextGivesNoneOrAFreshRecord)
{
    engine::test::LogCapture log;
    // The array is valid JSON but not a record, and it fails like the empty and the broken text,
    // with one error apiece. DeserializeOrInstantiate turns the failure into a default record, so
    // its caller has no optional to test.
    EXPECT_FALSE(JsonHelper::Deserialize<Record>("[1, 2]").has_value());
    EXPECT_FALSE(JsonHelper::Deserialize<Record>("").has_value());
    const Record fresh = JsonHelper::DeserializeOrInstantiate<Record>("{broken");
    EXPECT_EQ(fresh.count, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);

    // A vector member missing a component keeps the field's value and is reported.
    log.Clear();
    const std::optional<Record> partial =
        JsonHelper::Deserialize<Record>(R"({"position":{"x":1},"count":2})");
    ASSERT_TRUE(partial.has_value());
    // The x that was present is not taken over: position stays zero as a whole instead of becoming
    // (1, 0, 0).
    EXPECT_EQ(partial->position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(partial->count, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace holms
