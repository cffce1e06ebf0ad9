/*
 * Checks a material property that holds a key, a type, a value and a cached shader id, and the
 * pair of such properties that is blended along a curve. Blending takes its type, key and id from
 * the first property and writes into an output supplied by the caller, so several tests look at
 * what the output keeps. Ids are cached on demand and are not carried over by copies. The tests
 * work on plain values and run no frames.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::Vector4;
using engine::test::LogCapture;
using holms::FloatRange;
using holms::LerpMaterialBlockProperty;
using holms::MaterialBlockProperty;
using Type = holms::MaterialBlockProperty::Type;

class MaterialBlockPropertyTest : public EngineTest
{
};

// The constructor has already looked the id up, so it can be read without calling ID(). A range
// keeps its limits in the x and y of the vector, which is why 0 to 2 reads back as (0, 2, 0, 0),
// while members the type does not use stay zero.
TEST_F(MaterialBlockPropertyTest, ConstructorsSetTypeKeyIdAndOnlyTheirMember)
{
    const MaterialBlockProperty range("_Blend", 0.3f, FloatRange(0.0f, 2.0f));
    EXPECT_EQ(range.type, Type::Range);
    EXPECT_EQ(range.CachedID(), engine::Shader::PropertyToID("_Blend"));
    EXPECT_NE(range.CachedID(), 0);
    EXPECT_FLOAT_EQ(range.value(), 0.3f);
    EXPECT_EQ(range.vector(), Vector4(0.0f, 2.0f, 0.0f, 0.0f));
    EXPECT_EQ(range.colour(), Color(0.0f, 0.0f, 0.0f, 0.0f));

    const MaterialBlockProperty colour("_Color", Color::Red());
    EXPECT_EQ(colour.type, Type::Colour);
    EXPECT_EQ(colour.vector(), Vector4(0.0f));
    EXPECT_EQ(colour.value(), 0.0f);
}

// A cached id of 0 means that none has been looked up yet. Both ways of copying reset it, and the
// first call to ID() fills it in again.
TEST_F(MaterialBlockPropertyTest, CopiesForgetTheIdAndLookItUpAgain)
{
    MaterialBlockProperty original("_Tint", 1.0f);
    const int id = original.CachedID();
    for (MaterialBlockProperty copy : {original.Clone(), MaterialBlockProperty(original)})
    {
        // This must be read before ID() is called, because that call stores the id and would hide
        // a copy that had kept it.
        EXPECT_EQ(copy.CachedID(), 0);
        EXPECT_EQ(copy.ID(), id);
        EXPECT_EQ(copy.CachedID(), id) << "ID() stores what it looked up";
    }
    MaterialBlockProperty uncached = original.Clone();
    // The call fills the id of the property it is made on as well as that of the copy it returns,
    // so the source cannot be const.
    const MaterialBlockProperty cached = uncached.WithCachedID();
    EXPECT_EQ(cached.CachedID(), id);
    EXPECT_EQ(uncached.CachedID(), id);

    // A new key replaces the cached id at once; keeping the old one would send the value to
    // "_Tint".
    original.SetKey("_Other");
    EXPECT_EQ(original.CachedID(), engine::Shader::PropertyToID("_Other"));
}

// The amount is clamped to 0..1, so 1.5 gives the second value and -0.3 the first. A quarter of
// the way from 0 to 8 is 2. Textures cannot be mixed, and the first one is kept even at an amount
// of 1.
TEST_F(MaterialBlockPropertyTest, LerpClampsAndTakesTheFirstsIdentity)
{
    engine::Texture first("first");
    engine::Texture second("second");
    struct Case
    {
        const char* name;
        MaterialBlockProperty A;
        MaterialBlockProperty B;
        float t;
        MaterialBlockProperty expected;
    };
    // In the range case the expected property is a plain float; that is enough, because its type
    // is never compared, only its value.
    const Case cases[] = {
        {"range halfway", {"_R", 0.2f, FloatRange(0, 1)}, {"_R", 0.8f, FloatRange(0, 1)}, 0.5f, {"_R", 0.5f}},
        {"float beyond 1", {"_F", 1.0f}, {"_F", 3.0f}, 1.5f, {"_F", 3.0f}},
        {"float below 0", {"_F", 1.0f}, {"_F", 3.0f}, -0.3f, {"_F", 1.0f}},
        {"colour beyond 1", {"_C", Color::Red()}, {"_C", Color::Blue()}, 1.5f, {"_C", Color::Blue()}},
        {"colour below 0", {"_C", Color::Red()}, {"_C", Color::Blue()}, -0.3f, {"_C", Color::Red()}},
        {"vector quarter",
         {"_V", Vector4(0.0f)},
         {"_V", Vector4(4.0f, 8.0f, -4.0f, 1.0f)},
         0.25f,
         {"_V", Vector4(1.0f, 2.0f, -1.0f, 0.25f)}},
        {"texture at 1", {"_T", &first}, {"_T", &second}, 1.0f, {"_T", &first}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The clone begins without a cached id, so the check further down shows that Lerp looked
        // the id up and stored it in A. That is also why A is not const.
        MaterialBlockProperty A = c.A.Clone();
        MaterialBlockProperty output;
        MaterialBlockProperty::Lerp(A, c.B, c.t, output);
        EXPECT_EQ(output.type, c.A.type);
        EXPECT_EQ(output.key(), c.A.key());
        EXPECT_EQ(output.CachedID(), engine::Shader::PropertyToID(c.A.key()));
        EXPECT_EQ(A.CachedID(), output.CachedID()) << "A's id is looked up into A";
        switch (c.A.type)
        {
            case Type::Colour:
                EXPECT_EQ(output.colour(), c.expected.colour());
                break;
            case Type::Vector:
                EXPECT_EQ(output.vector(), c.expected.vector());
                break;
            case Type::Texture:
                EXPECT_EQ(output.texture(), c.expected.texture());
                break;
            // Floats and ranges both keep their number in value(), so they share this branch.
            default:
                EXPECT_FLOAT_EQ(output.value(), c.expected.value());
        }
    }
}

// Halfway from 0.2 to 0.8 is 0.5, but the limits of the two inputs are not copied. The output
// keeps 5 to 6, even though the new value lies outside them.
TEST_F(MaterialBlockPropertyTest, LerpKeepsTheRangeTheOutputHeld)
{
    MaterialBlockProperty A("_R", 0.2f, FloatRange(0.0f, 1.0f));
    const MaterialBlockProperty B("_R", 0.8f, FloatRange(0.0f, 1.0f));
    MaterialBlockProperty output("_R", 0.0f, FloatRange(5.0f, 6.0f));
    MaterialBlockProperty::Lerp(A, B, 0.5f, output);
    EXPECT_FLOAT_EQ(output.value(), 0.5f);
    EXPECT_EQ(output.range(), FloatRange(5.0f, 6.0f));
}

// The types must match before anything is written: after a failed call the output still has its
// own key, type and value. The error quotes both inputs, so the pair can be traced from the log.
TEST_F(MaterialBlockPropertyTest, MismatchedLerpIsReportedAndLeavesTheOutput)
{
    MaterialBlockProperty A("_C", Color::Red());
    const MaterialBlockProperty B("_C", 2.0f);
    MaterialBlockProperty output("_Kept", 7.0f);
    LogCapture log;
    MaterialBlockProperty::Lerp(A, B, 0.5f, output);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Lerp([MaterialBlockProperty(Colour) RGBA(1.000, 0.000, 0.000, 1.000)], "
                             "[MaterialBlockProperty(Float) 2]) FAILED - Mismatched Type"))
        << log.Describe();
    EXPECT_EQ(output.key(), "_Kept");
    EXPECT_EQ(output.type, Type::Float);
    EXPECT_FLOAT_EQ(output.value(), 7.0f);
}

TEST_F(MaterialBlockPropertyTest, EqualityByTypeKeyAndToleratedValue)
{
    engine::Texture texture("t");
    // The second texture has the same name on purpose, to show that textures are compared as
    // objects and not by name.
    engine::Texture other("t");
    struct Case
    {
        const char* name;
        MaterialBlockProperty a;
        MaterialBlockProperty b;
        bool equal;
    };
    // Values that differ by 0.000004 count as equal and values that differ by 0.0001 do not. The
    // limits of a range are left out of the comparison, while its type is not: a float and a range
    // with the same number differ.
    const Case cases[] = {
        {"vectors within 1e-5", {"_V", Vector4(1.0f)}, {"_V", Vector4(1.000004f)}, true},
        {"vectors apart", {"_V", Vector4(1.0f)}, {"_V", Vector4(1.0f, 1.0f, 1.0f, 1.0001f)}, false},
        {"ranges compare only values", {"_R", 0.5f, FloatRange(0, 1)}, {"_R", 0.5f, FloatRange(2, 3)}, true},
        {"floats apart", {"_F", 0.5f}, {"_F", 0.5001f}, false},
        {"colours within tolerance",
         {"_C", Color(0.5f, 0.5f, 0.5f, 1.0f)},
         {"_C", Color(0.500001f, 0.5f, 0.5f, 1.0f)},
         true},
        {"colours apart", {"_C", Color::Red()}, {"_C", Color(1.0f, 0.001f, 0.0f, 1.0f)}, false},
        {"different keys", {"_F", 0.5f}, {"_G", 0.5f}, false},
        {"different types", {"_F", 0.5f}, {"_F", 0.5f, FloatRange(0, 1)}, false},
        {"same texture", {"_T", &texture}, {"_T", &texture}, true},
        {"textures of one name", {"_T", &texture}, {"_T", &other}, false},
        {"two missing textures",
         {"_T", static_cast<engine::Texture*>(nullptr)},
         {"_T", static_cast<engine::Texture*>(nullptr)},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        // Equality ignores some differences that a hash may pick up, so hashes are compared only
        // where the stored values match as well. The two ranges of 0.5 with different limits are
        // equal, for example, but are skipped here.
        if (c.a.type == c.b.type && c.a.key() == c.b.key() && c.a.value() == c.b.value() &&
            c.a.vector() == c.b.vector() && c.a.colour() == c.b.colour() && c.a.texture() == c.b.texture())
        {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
        }
    }
    EXPECT_NE(MaterialBlockProperty("_F", 0.5f).GetHashCode(),
              MaterialBlockProperty("_G", 0.5f).GetHashCode());
}

TEST_F(MaterialBlockPropertyTest, TextNamesTheTypeAndValue)
{
    engine::Texture texture("Noise");
    MaterialBlockProperty unknown("_X", 1.0f);
    // The value 9 is outside the enum, so this reaches the fallback text, which prints the number
    // instead of a type name.
    unknown.type = static_cast<Type>(9);
    const std::pair<MaterialBlockProperty, const char*> cases[] = {
        {{"_C", Color(1.0f, 0.5f, 0.25f, 1.0f)},
         "[MaterialBlockProperty(Colour) RGBA(1.000, 0.500, 0.250, 1.000)]"},
        {{"_V", Vector4(1.0f, 2.5f, 0.0f, -1.0f)},
         "[MaterialBlockProperty(Vector) (1.00, 2.50, 0.00, -1.00)]"},
        {{"_F", 0.25f}, "[MaterialBlockProperty(Float) 0.25]"},
        {{"_R", 0.5f, FloatRange(0.0f, 2.0f)}, "[MaterialBlockProperty(Range) 0.5 ([0:2])]"},
        {{"_T", &texture}, "[MaterialBlockProperty(Texture) Noise]"},
        {unknown, "[MaterialBlockProperty(UNKNOWN 9)]"},
    };
    for (const auto& [property, text] : cases)
        EXPECT_EQ(property.ToString(), text);
}

class LerpMaterialBlockPropertyTest : public EngineTest
{
};

// The curve turns the amount into a blend factor, and only that factor is clamped. At an amount of
// 0 the second curve gives -0.3, which becomes 0 and yields 10; without the clamp the result would
// be 10 + 10 × -0.3 = 7.
TEST_F(LerpMaterialBlockPropertyTest, CurveComesBeforeTheClamp)
{
    LerpMaterialBlockProperty property("_F", 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(property.Lerp(0.5f).value(), 15.0f) << "a new lerp property has a linear curve";
    EXPECT_EQ(property.lerpedProperty.key(), "_F");

    property.curve = engine::AnimationCurve::Linear(0.0f, -0.3f, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(property.Lerp(0.0f).value(), 10.0f) << "a curve value of -0.3 gives first";
    EXPECT_FLOAT_EQ(property.Lerp(1.0f).value(), 20.0f) << "a curve value of 2 gives second";
    EXPECT_EQ(property.ID(), engine::Shader::PropertyToID("_F"));
}

// No Lerp has run yet, so the blended property is still the float it was created as, holding the
// first value, although both ends are ranges.
TEST_F(LerpMaterialBlockPropertyTest, RangeFormStartsAtAAsAFloat)
{
    const LerpMaterialBlockProperty property("_R", 1.0f, 3.0f, FloatRange(0.0f, 4.0f));
    EXPECT_EQ(property.Type(), Type::Range);
    EXPECT_EQ(property.Second().range(), FloatRange(0.0f, 4.0f));
    EXPECT_EQ(property.lerpedProperty.type, Type::Float);
    EXPECT_FLOAT_EQ(property.lerpedProperty.value(), 1.0f);
}

TEST_F(LerpMaterialBlockPropertyTest, CachedCopyCarriesIdsOfBothEnds)
{
    LerpMaterialBlockProperty property("_C", Color::Red(), Color::Blue());
    // The ids are cleared on both ends so that the copy has to look them up itself.
    property.first.SetID(0);
    property.second.SetID(0);
    const LerpMaterialBlockProperty cached = property.WithCachedID();
    EXPECT_EQ(cached.first.CachedID(), engine::Shader::PropertyToID("_C"));
    EXPECT_EQ(cached.second.CachedID(), engine::Shader::PropertyToID("_C"));
    // Unlike the call of the same name on a single property, this one leaves the source without an
    // id. The two still compare equal, so ids take no part in equality.
    EXPECT_EQ(property.first.CachedID(), 0);
    EXPECT_TRUE(cached == property);
    // The hash is the exclusive or of the two ends and does not depend on their order, so a
    // property with its ends swapped has the same hash.
    EXPECT_EQ(cached.GetHashCode(), property.first.GetHashCode() ^ property.second.GetHashCode());
}
