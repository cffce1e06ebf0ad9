/*
 * Reads JSON into records that declare bounds for their fields and checks the clamped values, the
 * error texts and their paths. ReadRecord calls Fields to fill a record, then applies BoundFields
 * and runs OnAfterDeserialize, with no call from the test itself. Holder nests Loop one level down
 * to show that the bounds of an inner record are applied too, under the inner path.
 */
#include "engine/content/FieldBounds.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/FieldJsonReader.h"
#include "engine/content/FieldKinds.h"

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

struct Loop
{
    template <class V>
    void Fields(V& v)
    {
        v("passes", passes);
        v("seconds", seconds);
        v("wide", wide);
        v("keys", keys);
        v("items", items);
    }
    // Takes the fields by the same names as Fields, since those names end up in the error paths.
    // Both limits belong to the allowed range.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("passes", passes, 0, 64);
        bounds("seconds", seconds, 0.0f, 3600.0f);
        bounds("wide", wide, -1.0e6, 1.0e6);
        // Each bounds the items one by one and reports them by index; Count limits the length of
        // the list and leaves the values alone.
        bounds.Each("keys", keys, 0.0f, 10.0f);
        bounds.Count("items", items, 3);
    }
    // Copies passes at the moment of the call, which lets the test tell whether clamping came
    // before or after the hook.
    void OnAfterDeserialize() { passesSeenAfterLoad = passes; }

    int32_t passes = 2;
    float seconds = 1.0f;
    double wide = 0.0;
    std::vector<float> keys;
    std::vector<int> items;
    int32_t passesSeenAfterLoad = -1;
};

struct Holder
{
    template <class V>
    void Fields(V& v)
    {
        v("loop", loop);
    }
    Loop loop;
};

// Each value outside its bounds is a problem at its own path and the nearest bound stands in its place
// (NaN takes the bound nearest zero); values within stay as they were read, and the after-load hook sees
// the bounded values.
TEST(FieldBounds, ValuesOutsideTheirBoundsAreReportedAtTheirPathAndClamped)
{
    Json in;
    ASSERT_TRUE(engine::ParseJson(R"({"loop": {"passes": 2147483647, "seconds": "NaN", "wide": -1e300,
        "keys": [1, 11, -0.5, "Infinity"], "items": [1, 2, 3, 4, 5]}})",
                                  in));
    Holder holder;
    FieldErrors errors;
    FieldContext context(errors);
    engine::ReadRecord(in, holder, context);
    const Loop& loop = holder.loop;
    EXPECT_EQ(loop.passes, 64);
    EXPECT_EQ(loop.passesSeenAfterLoad, 64);
    EXPECT_EQ(loop.seconds, 0.0f);
    EXPECT_EQ(loop.wide, -1.0e6);
    // From [1, 11, -0.5, Infinity] with bounds 0 to 10: 1 stays, 11 and Infinity become 10, and
    // -0.5 becomes 0.
    EXPECT_EQ(loop.keys, (std::vector<float>{1.0f, 10.0f, 0.0f, 10.0f}));
    // Five items with a limit of 3 keep the first three, and the list gets one error rather than
    // one per dropped item.
    EXPECT_EQ(loop.items, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> seen;
    for (const engine::FieldError& error : errors.Kept())
        seen.push_back(error.ToString());
    EXPECT_EQ(
        seen,
        (std::vector<std::string>{
            "loop.passes: 2147483647 is outside the bounds of this field (0 to 64); 64 is used",
            "loop.seconds: NaN is outside the bounds of this field (0 to 3600); 0 is used",
            "loop.wide: -1E+300 is outside the bounds of this field (-1000000 to 1000000); -1000000 is used",
            "loop.keys[1]: 11 is outside the bounds of this field (0 to 10); 10 is used",
            "loop.keys[2]: -0.5 is outside the bounds of this field (0 to 10); 0 is used",
            "loop.keys[3]: Infinity is outside the bounds of this field (0 to 10); 10 is used",
            "loop.items: 5 items are more than this field may hold (3); the items past it are dropped",
        }));

    Holder fine;
    FieldErrors none;
    FieldContext quiet(none);
    // Values exactly on a limit (64, 0 and 10) are accepted without an error. The absent "wide"
    // keeps its default of 0, which is also within bounds.
    ASSERT_TRUE(
        engine::ParseJson(R"({"loop": {"passes": 64, "seconds": 0, "keys": [0, 10], "items": [7]}})", in));
    engine::ReadRecord(in, fine, quiet);
    EXPECT_TRUE(none.Empty()) << none.ToString();
    EXPECT_EQ(fine.loop.passes, 64);
    EXPECT_EQ(fine.loop.keys, (std::vector<float>{0.0f, 10.0f}));
}

}  // namespace
