// The named UI colours gym: a menu whose graphics take their colours by name from the lighting state, a
// day and a night blended along a walker's path as the clock runs: a backdrop, a shade with its own
// alpha, stripes coloured together (and one without a name, on its fallback), a glow blended between two
// names on a looping curve, a button's colour block, a label coloured by its button's selection and a
// toggle's marks coloured by selection and by which option is on, played as
// `holms run --scene Gym_UINamedColours` plays them: the keyboard moves the selection down to the
// toggle, clicks it, goes back up and clicks the button, then goes down and clicks the toggle again.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"
#include "ui/hud/UINamedColour.h"
#include "ui/widgets/ButtonWithSelection.h"

namespace holms
{
namespace
{
using engine::Color;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_UINamedColours";

// The two lighting states' colours, as their assets hold them.
struct NamedPair
{
    const char* key;
    Color day;
    Color night;
};
constexpr NamedPair kColours[] = {
    {"Panel", {0.9f, 0.8f, 0.6f, 1.0f}, {0.1f, 0.1f, 0.3f, 1.0f}},
    {"Accent", {1.0f, 0.5f, 0.0f, 1.0f}, {0.0f, 0.5f, 1.0f, 1.0f}},
    {"Glow1", {1.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}},
    {"Glow2", {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}},
    {"ButtonNormal", {0.8f, 0.8f, 0.8f, 1.0f}, {0.3f, 0.3f, 0.4f, 1.0f}},
    {"ButtonHighlighted", {1.0f, 1.0f, 0.6f, 1.0f}, {0.5f, 0.5f, 1.0f, 1.0f}},
    {"ButtonPressed", {0.6f, 0.4f, 0.2f, 1.0f}, {0.2f, 0.1f, 0.4f, 1.0f}},
    {"Label", {0.2f, 0.2f, 0.2f, 1.0f}, {0.9f, 0.9f, 1.0f, 1.0f}},
    {"LabelSelected", {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.6f, 0.0f, 1.0f}},
    {"MarkOn", {0.0f, 0.6f, 0.0f, 1.0f}, {0.0f, 0.4f, 0.6f, 1.0f}},
    {"MarkOnSelected", {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.8f, 1.0f, 1.0f}},
    {"MarkOff", {0.3f, 0.3f, 0.3f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
    {"MarkOffSelected", {0.6f, 0.6f, 0.6f, 1.0f}, {0.4f, 0.4f, 0.5f, 1.0f}},
};

TEST(GymUINamedColours, TheToggleSoundsEachOptionAsItIsClicked)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 361));
    // The first click chooses the second option, the second click (after one on the button) the first.
    EXPECT_EQ(run.VoicesStarted(), (std::vector<std::string>{"Gym_ToggleOff", "Gym_ToggleOn"}));
    std::vector<int> frames;
    for (const auto& [frame, voice] : run.voices)
        if (voice["voice"] == "started")
            frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int>{90, 210}));
}

class GymUINamedColoursInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    // How far the lighting is from day (0) to night (1): the walker's place between the two points.
    static float Ratio()
    {
        const float offset = Find<StageTimeObjectController>("Walker")->splineObject()->splineOffset();
        return std::clamp((offset - 2.0f) / 10.0f, 0.0f, 1.0f);
    }
    // The named colour at the lighting's present blend.
    static Color Named(const std::string& key)
    {
        const auto found = std::find_if(std::begin(kColours), std::end(kColours),
                                        [&](const NamedPair& pair) { return pair.key == key; });
        EXPECT_NE(found, std::end(kColours)) << key;
        return found == std::end(kColours) ? Color::Black() : engine::Lerp(found->day, found->night, Ratio());
    }
    static Color Painted(const char* object) { return Find<engine::Image>(object)->color; }
    static std::string Selected()
    {
        const engine::GameObject* selected = engine::EventSystem::current()->GetCurrentSelectedGameObject();
        return selected ? selected->GetName() : std::string();
    }
};

TEST_F(GymUINamedColoursInPlay, TheGraphicsFollowTheLightingFromDayToNight)
{
    // Before the day point, on the way and past the night point.
    struct Moment
    {
        int frame;
        float fromRatio;
        float toRatio;
    };
    for (const Moment& moment : {Moment{20, 0.0f, 0.0f}, Moment{140, 0.2f, 0.8f}, Moment{300, 1.0f, 1.0f}})
    {
        SCOPED_TRACE(moment.frame);
        PlayTo(moment.frame);
        EXPECT_GE(Ratio(), moment.fromRatio);
        EXPECT_LE(Ratio(), moment.toRatio);
        ExpectNear(Painted("Menu/Backdrop"), Named("Panel"));
        Color shade = Named("Panel");
        shade.a = 0.5f;
        ExpectNear(Painted("Menu/Shade"), shade);
        ExpectNear(Painted("Menu/Stripes/Stripe_Top"), Named("Accent"));
        ExpectNear(Painted("Menu/Stripes/Stripe_Bottom"), Named("Accent"));
        // A colour without a name keeps its fallback whatever the lighting.
        ExpectNear(Painted("Menu/Stripes/Stripe_Unnamed"), Color(0.5f, 0.25f, 0.75f, 1.0f));
    }
}

// The glow's curve runs from 0 to 1 over its two seconds and starts again; each glow graphic is the blend
// of the two named colours by the curve, picking up the lighting's colours as they change.
TEST_F(GymUINamedColoursInPlay, TheGlowBlendsItsTwoNamedColoursOnALoopingCurve)
{
    const auto* animated = Find<UIAnimatedNamedColourBlend>("Menu/Glow");
    ASSERT_NE(animated, nullptr);
    const engine::AnimationCurve curve = animated->curve;
    float previous = -1.0f;
    int wraps = 0;
    for (int frame = 1; frame <= 300; ++frame)
    {
        PlayTo(frame);
        const float timer = animated->timer;
        if (timer < previous)
            ++wraps;
        previous = timer;
        if (frame % 25 != 0)
            continue;
        SCOPED_TRACE(frame);
        // One frame of the curve's change either way: the blend paints before or after the curve moves.
        const float blend = curve.Evaluate(timer / 2.0f);
        for (const char* glow : {"Menu/Glow/Glow_Left", "Menu/Glow/Glow_Right"})
            ExpectNear(Painted(glow), engine::Lerp(Named("Glow1"), Named("Glow2"), blend), 0.02f);
    }
    EXPECT_EQ(wraps, 2) << "five seconds of a two-second loop";
}

TEST_F(GymUINamedColoursInPlay, TheButtonTakesItsNamedColoursAndKeepsItsOwnForANameTheLightingLacks)
{
    const auto* button = Find<ButtonWithSelection>("Menu/PlayButton");
    ASSERT_NE(button, nullptr);
    for (const int frame : {20, 300})
    {
        SCOPED_TRACE(frame);
        PlayTo(frame);
        const engine::ColorBlock& colours = button->GetColors();
        ExpectNear(colours.normalColor, Named("ButtonNormal"));
        ExpectNear(colours.highlightedColor, Named("ButtonHighlighted"));
        ExpectNear(colours.pressedColor, Named("ButtonPressed"));
        EXPECT_EQ(colours.disabledColor, Color(0.25f, 0.25f, 0.25f, 0.5f));
    }
}

// The label shows whether its button is selected; each mark of the toggle shows whether its button is
// selected and whether its option is the chosen one.
TEST_F(GymUINamedColoursInPlay, TheLabelAndTheMarksFollowTheSelectionAndTheChosenOption)
{
    struct Moment
    {
        int frame;
        const char* selected;
        const char* label;
        const char* onMark;
        const char* offMark;
    };
    const Moment moments[] = {
        {20, "PlayButton", "LabelSelected", "MarkOn", "MarkOff"},
        {80, "SoundToggle", "Label", "MarkOnSelected", "MarkOffSelected"},
        {110, "SoundToggle", "Label", "MarkOffSelected", "MarkOnSelected"},
        {140, "PlayButton", "LabelSelected", "MarkOff", "MarkOn"},
        {200, "SoundToggle", "Label", "MarkOffSelected", "MarkOnSelected"},
        {230, "SoundToggle", "Label", "MarkOnSelected", "MarkOffSelected"},
    };
    for (const Moment& moment : moments)
    {
        SCOPED_TRACE(moment.frame);
        PlayTo(moment.frame);
        EXPECT_EQ(Selected(), moment.selected);
        ExpectNear(Painted("Menu/PlayButton/PlayButton_Label"), Named(moment.label));
        ExpectNear(Painted("Menu/SoundToggle/SoundToggle_On"), Named(moment.onMark));
        ExpectNear(Painted("Menu/SoundToggle/SoundToggle_Off"), Named(moment.offMark));
    }
}

}  // namespace
}  // namespace holms
