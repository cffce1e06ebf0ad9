/*
 * Checks how colours, rectangles, bounds, curves and gradients turn into JSON and back. The three
 * helpers give each codec call its own error list: WriteOf and RoundTrip expect it to stay empty,
 * while ReadInto hands the error text back for the test to compare. The tests go from the exact
 * written form, through reading back and other accepted spellings, to refusal. There a faulty
 * value leaves the target as it was, except that in curves and gradients a faulty key is dropped
 * by itself.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/content/ValueCodecs.h"

using namespace engine;

namespace
{
template <class T>
Json WriteOf(T value)
{
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    WriteValue(value, out, context);
    // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return out;
}

// Reads `text` into `value`; returns the errors' text (empty when none).
template <class T>
std::string ReadInto(const char* text, T& value)
{
    FieldErrors errors;
    FieldContext context(errors);
    // The text is valid JSON even in the tests of malformed values, so that the codec and not the
    // parser refuses it.
    ReadValue(Json::parse(text), value, context);
    return errors.ToString();
}

template <class T>
T RoundTrip(T value)
{
    T read{};
    FieldErrors errors;
    FieldContext context(errors);
    ReadValue(WriteOf(value), read, context);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return read;
}
}  // namespace

TEST(ValueCodecs, WrittenFormsAreTheDocumentedOnes)
{
    EXPECT_EQ(WriteOf(Color(1.0f, 0.5f, 0.0f, 0.25f)), Json::parse("[1.0, 0.5, 0.0, 0.25]"));
    // Two hex digits for each channel, alpha last: 255 is FF, 171 is AB and 16 is 10.
    EXPECT_EQ(WriteOf(Color32(255, 0, 171, 16)), "#FF00AB10");
    EXPECT_EQ(WriteOf(Rect(1.0f, 2.0f, 3.0f, 4.0f)), Json::parse("[1.0, 2.0, 3.0, 4.0]"));
    // The second argument is the full size, so 2 is written as extents of 1.
    EXPECT_EQ(WriteOf(Bounds(Vector3(1.0f), Vector3(2.0f))),
              Json::parse(R"({"center": [1.0, 1.0, 1.0], "extents": [1.0, 1.0, 1.0]})"));

    AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.0f, 2.0f), Keyframe(1.0f, 3.0f)});
    Keyframe stepped(2.0f, 0.0f);
    // A key is written as time, value and two tangents. The tangent modes follow only when one
    // differs from the default, here 0 for the left and 3 for Stepped on the right.
    stepped.rightTangentMode = TangentMode::Stepped;
    curve.AddKey(stepped);
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(WriteOf(curve), Json::parse(R"({"keys": [[0.0, 1.0, 0.0, 2.0], [1.0, 3.0, 0.0, 0.0],
                                                       [2.0, 0.0, 0.0, 0.0, 0.0, 3.0]],
                                              "preWrapMode": "Clamp", "postWrapMode": "Loop"})"));
    EXPECT_EQ(WriteOf(Gradient()), Json::parse(R"({"colorKeys": [[0.0, 1.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0]],
                                                  "alphaKeys": [[0.0, 1.0], [1.0, 1.0]], "mode": "Blend"})"));
}

TEST(ValueCodecs, EveryKindReadsBackWhatItWrote)
{
    EXPECT_EQ(RoundTrip(Color(0.1f, 0.2f, 0.3f, 0.4f)), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(RoundTrip(Color(2.5f, -1.0f, 0.0f, 1.0f)), Color(2.5f, -1.0f, 0.0f, 1.0f))
        << "HDR colours stay";
    EXPECT_EQ(RoundTrip(Color32(1, 2, 254, 255)), Color32(1, 2, 254, 255));
    EXPECT_EQ(RoundTrip(Rect(-1.0f, 0.5f, 10.0f, 0.0f)), Rect(-1.0f, 0.5f, 10.0f, 0.0f));
    const Bounds box(Vector3(1.0f, -2.0f, 3.0f), Vector3(0.5f, 4.0f, 1.0f));
    EXPECT_EQ(RoundTrip(box), box);

    AnimationCurve curve({Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(0.5f, 2.0f, -1.0f, 3.0f)});
    // Different modes on the two sides, and different wrap modes below, would reveal a codec that
    // swapped them.
    Keyframe modes(1.0f, 1.0f);
    modes.leftTangentMode = TangentMode::Linear;
    modes.rightTangentMode = TangentMode::Smooth;
    curve.AddKey(modes);
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::Loop;
    const AnimationCurve read = RoundTrip(curve);
    EXPECT_EQ(read.GetKeys(), curve.GetKeys());
    EXPECT_EQ(read.preWrapMode, WrapMode::PingPong);
    EXPECT_EQ(read.postWrapMode, WrapMode::Loop);

    // A colour key has its colour first and its time last here, while the stored form puts the
    // time first, as the written default gradient shows.
    Gradient gradient({{Color(1.0f, 0.0f, 0.0f), 0.0f}, {Color(0.0f, 1.0f, 0.0f), 0.4f}}, {{0.5f, 0.3f}});
    gradient.mode = GradientMode::Fixed;
    const Gradient back = RoundTrip(gradient);
    EXPECT_EQ(back.GetColorKeys(), gradient.GetColorKeys());
    EXPECT_EQ(back.GetAlphaKeys(), gradient.GetAlphaKeys());
    EXPECT_EQ(back.mode, GradientMode::Fixed);
}

TEST(ValueCodecs, OtherAcceptedFormsRead)
{
    Color color;
    EXPECT_EQ(ReadInto("[0.5, 0.5, 0.5]", color), "");
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 1.0f)) << "alpha 1 when left out";
    EXPECT_EQ(ReadInto(R"({"r": 1, "g": 0, "b": 0})", color), "");
    EXPECT_EQ(color, Color::Red());
    // 80 in hex is 128, so alpha becomes 128 / 255, about 0.502.
    EXPECT_EQ(ReadInto(R"("#FF000080")", color), "");
    EXPECT_EQ(color, Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));

    Color32 bytes;
    EXPECT_EQ(ReadInto(R"("#a0B0c0")", bytes), "");
    EXPECT_EQ(bytes, Color32(0xA0, 0xB0, 0xC0, 0xFF));
    EXPECT_EQ(ReadInto("[1, 2, 3, 4]", bytes), "");
    EXPECT_EQ(bytes, Color32(1, 2, 3, 4));

    Rect rect;
    EXPECT_EQ(ReadInto(R"({"x": 1, "y": 2, "width": 3, "height": 4})", rect), "");
    EXPECT_EQ(rect, Rect(1.0f, 2.0f, 3.0f, 4.0f));

    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // A wrap mode may be given as a number as well as by name; 1 is Loop.
    EXPECT_EQ(ReadInto(R"({"postWrapMode": 1})", curve), "");
    EXPECT_EQ(curve.GetLength(), 2) << "members left out keep their values";
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
    // The given keys replace the two of the straight line instead of joining them, hence a length
    // of 2 again. A key of two numbers gets zero tangents.
    EXPECT_EQ(ReadInto(R"({"keys": [[2, 5], [1, 4]]})", curve), "");
    ASSERT_EQ(curve.GetLength(), 2);
    EXPECT_EQ(curve.GetKey(0), Keyframe(1.0f, 4.0f)) << "keys are sorted by time";
}

TEST(ValueCodecs, MalformedValuesAreReportedAndChangeNothing)
{
    struct Case
    {
        const char* name;
        const char* text;
        // A std::function, because the table holds closures of different types: those that
        // unchanged makes for each kind of value, and curveUnchanged.
        std::function<std::string(const char*)> read;
        const char* errorPart;
    };
    const Color color(0.1f, 0.2f, 0.3f, 0.4f);
    const Color32 bytes(1, 2, 3, 4);
    const Rect rect(1.0f, 1.0f, 1.0f, 1.0f);
    const Bounds box(Vector3(1.0f), Vector3(1.0f));
    // Builds a reader for one kind of value. Each read works on a fresh copy of the original, so
    // one case cannot affect the next.
    auto unchanged = [](auto original)
    {
        return [original](const char* text)
        {
            auto value = original;
            std::string errors = ReadInto(text, value);
            EXPECT_TRUE(value == original) << "the value changed";
            return errors;
        };
    };
    auto curveUnchanged = [](const char* text)
    {
        AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        const std::vector<Keyframe> keys = curve.GetKeys();
        std::string errors = ReadInto(text, curve);
        EXPECT_EQ(curve.GetKeys(), keys);
        EXPECT_EQ(curve.preWrapMode, WrapMode::Clamp);
        return errors;
    };
    // The last column is only a part of the message, in many cases the place of the fault, with
    // positions counted from 0: in [1, 2, 300, 4] the value above 255 is at [2].
    const Case cases[] = {
        {"colour of two numbers", "[1, 2]", unchanged(color), "expected a colour"},
        {"colour with a string channel", R"([1, "g", 0, 1])", unchanged(color), "[1]"},
        {"colour missing a channel", R"({"r": 1, "g": 1})", unchanged(color), "b: missing"},
        {"colour of bad hex", R"("#GG0000")", unchanged(color), "#RRGGBB"},
        {"colour as a number", "7", unchanged(color), "expected a colour"},
        {"bytes beyond 255", "[1, 2, 300, 4]", unchanged(bytes), "[2]"},
        {"bytes of short hex", R"("#FFF")", unchanged(bytes), "#RRGGBB"},
        {"rect of three numbers", "[1, 2, 3]", unchanged(rect), "expected 4 numbers"},
        {"bounds without extents", R"({"center": [0, 0, 0]})", unchanged(box), "extents: missing"},
        {"bounds as an array", "[0, 0, 0]", unchanged(box), "expected bounds"},
        {"curve as an array", "[[0, 0]]", curveUnchanged, "expected a curve"},
        {"curve keys not an array", R"({"keys": 3})", curveUnchanged, "keys: expected an array of keys"},
        {"curve wrap mode unknown", R"({"preWrapMode": "Bounce"})", curveUnchanged, "not one of the names"},
        {"curve wrap mode out of range", R"({"preWrapMode": 7})", curveUnchanged, "preWrapMode"},
        {"curve with an unknown member", R"({"kees": []})", curveUnchanged, "kees: not a member"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string errors = c.read(c.text);
        EXPECT_NE(errors.find(c.errorPart), std::string::npos) << errors;
    }
}

TEST(ValueCodecs, BadKeysAreLeftOutOfCurvesAndGradients)
{
    AnimationCurve curve;
    // Of six keys the first and last survive. In between, one lacks a value, one has text for its
    // time, 9 is no tangent mode and 1.5 is not a whole number. The errors give positions in the
    // file, not among the keys kept.
    const std::string errors = ReadInto(
        R"({"keys": [[0, 0], [1], ["NaN", 2], [0.5, 1, 0, 0, 0, 9], [2, 2, 0, 0, 1.5, 0], [1, 1]]})", curve);
    EXPECT_EQ(curve.GetKeys(), (std::vector<Keyframe>{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)}));
    EXPECT_NE(errors.find("keys[1]"), std::string::npos) << errors;
    EXPECT_NE(errors.find("keys[2]: a key's time must be a finite number"), std::string::npos) << errors;
    EXPECT_NE(errors.find("keys[3][5]"), std::string::npos) << errors;
    EXPECT_NE(errors.find("keys[4][4]"), std::string::npos) << errors;

    Gradient gradient;
    const std::string gradientErrors = ReadInto(
        R"({"colorKeys": [[0.5, 1, 0, 0], [1, 1]], "alphaKeys": [[2, 0.5], ["x", 1]], "mode": "Odd"})",
        gradient);
    // One valid key of each list remains and replaces the two that a default gradient has.
    ASSERT_EQ(gradient.GetColorKeys().size(), 1u);
    ASSERT_EQ(gradient.GetAlphaKeys().size(), 1u);
    EXPECT_EQ(gradient.GetAlphaKeys()[0].time, 1.0f) << "times are clamped into 0..1";
    // An unknown mode name is reported and the default Blend stays.
    EXPECT_EQ(gradient.mode, GradientMode::Blend);
    EXPECT_NE(gradientErrors.find("colorKeys[1]"), std::string::npos) << gradientErrors;
    EXPECT_NE(gradientErrors.find("alphaKeys[1][0]"), std::string::npos) << gradientErrors;
    EXPECT_NE(gradientErrors.find("mode"), std::string::npos) << gradientErrors;
}
