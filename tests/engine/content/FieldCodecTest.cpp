/*
 * Adds two value kinds by specialising engine::FieldCodec and checks that they work as record
 * members and list items without changes to the reader or writer. Colour passes its channels on to
 * the existing array kind. AssetRef stores a path and looks it up on reading through the services
 * pointer in the FieldContext, which the caller has to set before the read. Failures go to the
 * context, which adds the path of the field.
 */
#include "engine/content/FieldCodec.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/FieldKinds.h"

// A value kind added from outside, as colours and asset references will be: a colour written as an
// array of four channels, and a reference resolved through the format's services.
namespace
{
struct Colour
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Colour&, const Colour&) = default;
};

struct AssetRef
{
    std::string path;
    // Stays -1 until a read finds the path; it is not written.
    int resolved = -1;
};

// Derives from FieldServices so that a context can carry it and Services<AssetServices>() can hand
// it back to the codec.
struct AssetServices : engine::FieldServices
{
    std::map<std::string, int> assets;
};
}  // namespace

// A specialisation has to stand in a namespace that encloses engine, so the unnamed namespace is
// closed above and opened again below. It also has to come before the first use that would
// instantiate the codec for this type.
template <>
struct engine::FieldCodec<Colour>
{
    static void Write(const Colour& value, Json& out, FieldContext& context)
    {
        const std::array<float, 4> channels{value.r, value.g, value.b, value.a};
        WriteValue(channels, out, context);
    }
    static void Read(const Json& in, Colour& value, FieldContext& context)
    {
        // Reading goes into a copy of the channels, and ReadWhole keeps the copy only if no error
        // was reported. For [0,0,"x",1] the two good zeros are dropped as well, and the colour
        // stays as it was.
        std::array<float, 4> channels{value.r, value.g, value.b, value.a};
        field_kinds::ReadWhole(channels, context,
                               [&](std::array<float, 4>& copy) { ReadValue(in, copy, context); });
        value = Colour{channels[0], channels[1], channels[2], channels[3]};
    }
};

template <>
struct engine::FieldCodec<AssetRef>
{
    static void Write(const AssetRef& value, Json& out, FieldContext&) { out = value.path; }
    static void Read(const Json& in, AssetRef& value, FieldContext& context)
    {
        std::string path;
        // A failed read shows up as a higher error count. Returning then avoids a second message
        // about an asset at an empty path. Count also includes errors beyond the number kept, so
        // the comparison still works once the list is full.
        const std::size_t before = context.Errors().Count();
        ReadValue(in, path, context);
        if (context.Errors().Count() != before)
            return;
        const auto* services = context.Services<AssetServices>();
        // Null when the caller has set no services, which is an error of the field and not a
        // crash.
        if (!services)
        {
            context.Error("asset references cannot be resolved here");
            return;
        }
        const auto found = services->assets.find(path);
        if (found == services->assets.end())
        {
            context.Error("no asset at \"" + path + "\"");
            return;
        }
        // Assigned after all the checks, so a failed read leaves both the path and the number as
        // they were.
        value = AssetRef{path, found->second};
    }
};

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

struct Look
{
    template <class V>
    void Fields(V& v)
    {
        v("tint", tint);
        v("tints", tints);
        v("texture", texture);
    }

    Colour tint;
    std::vector<Colour> tints;
    AssetRef texture;
};

TEST(FieldCodec, AddedKindsWorkInsideRecordsAndLists)
{
    Look look;
    look.tint = Colour{0.5f, 0.25f, 0.0f, 1.0f};
    look.tints = {Colour{}, Colour{0.0f, 0.0f, 0.0f, 0.5f}};
    look.texture.path = "Textures/Fog";
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    engine::WriteRecord(look, out, context);
    EXPECT_EQ(
        engine::DumpJson(out),
        R"({"tint":[0.5,0.25,0.0,1.0],"tints":[[1.0,1.0,1.0,1.0],[0.0,0.0,0.0,0.5]],"texture":"Textures/Fog"})");

    AssetServices services;
    services.assets["Textures/Fog"] = 12;
    // Needed for the read alone; the write above worked without services because it stores just
    // the path.
    context.services = &services;
    Look back;
    engine::ReadRecord(out, back, context);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    EXPECT_EQ(back.tint, look.tint);
    EXPECT_EQ(back.tints, look.tints);
    EXPECT_EQ(back.texture.resolved, 12);
}

TEST(FieldCodec, AddedKindsReportThroughTheContext)
{
    AssetServices services;
    FieldErrors errors;
    FieldContext context(errors);
    Look look;
    // No services are set yet, so the texture fails for that reason. The second read has them and
    // fails because the path is unknown. Both reads add to the same error list.
    engine::ReadRecord(Json::parse(R"({"tint":[0,0,"x",1],"texture":"Missing"})"), look, context);
    context.services = &services;
    engine::ReadRecord(Json::parse(R"({"texture":"Missing"})"), look, context);
    EXPECT_EQ(errors.ToString(),
              "tint[2]: expected a number, found the string \"x\"\n"
              "texture: asset references cannot be resolved here\n"
              "texture: no asset at \"Missing\"");
    EXPECT_EQ(look.tint, Colour{});
    EXPECT_EQ(look.texture.resolved, -1);
}

}  // namespace
