/*
 * Checks the outline effect from its timing curves down to the highlighters that show it.
 * OutlineSettings turns an on/off state and a time into a value, a fill and a colour; OutlineGroup
 * keeps that state and time, smooths the value and writes the colour to its ObjectOutliners; an
 * outliner then switches its highlighters by the colour's alpha. Time passes in a group through
 * explicit Update calls, so the tests choose exact moments on the curves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineGroup.h"
#include "rendering/outline/OutlineSettings.h"
#include "tests/support/EngineTest.h"

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using holms::ObjectOutliner;
using holms::OutlineGroup;
using holms::OutlineSettings;

namespace
{
class OutlineGroupTest : public EngineTest
{
protected:
    ObjectOutliner* MakeOutliner(const char* name)
    {
        GameObject* object = GameObject::Create(name);
        return object->AddComponent<ObjectOutliner>();
    }

    // Colour and alpha have separate key lists in a gradient. Giving both the same key at 0 and at
    // 1 makes the result independent of the sampled time, so a test can compare colours exactly.
    static engine::Gradient Solid(const Color& colour)
    {
        return engine::Gradient({{colour, 0.0f}, {colour, 1.0f}}, {{colour.a, 0.0f}, {colour.a, 1.0f}});
    }

    // Groups take the address of this object, so it has to outlive them, and a change to a field
    // also affects groups built earlier.
    OutlineSettings settings;
};

TEST_F(OutlineGroupTest, SettingsSampleEachPhaseByItsOwnCurve)
{
    // The three fill curves give distinct results, so each case shows which phase was sampled: at
    // 0.6 s the rising curve still gives 0.6, at 1.2 s the loop gives 0.5, and off gives 0.25.
    settings.fillON = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    settings.fillLoop = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    settings.fillOff = AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    struct Case
    {
        bool on;
        float time;
        float value;
        float fill;
    };
    // turnOn lasts 0.4 s, but the fill changes phase after its own 1 s.
    const Case cases[] = {{true, 0.0f, 0.0f, 0.0f}, {true, 0.4f, 1.0f, 0.4f},   {true, 0.6f, 1.0f, 0.6f},
                          {true, 1.2f, 1.0f, 0.5f}, {false, 0.0f, 1.0f, 0.25f}, {false, 0.4f, 0.0f, 0.25f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "on " << c.on << " t " << c.time);
        EXPECT_NEAR(settings.GetValue(c.on, c.time), c.value, 1e-4f);
        EXPECT_NEAR(settings.GetFillValue(c.on, c.time), c.fill, 1e-4f);
    }
    settings.onColour = Solid(Color(1, 0, 0, 1));
    settings.loopColour =
        engine::Gradient({{Color(0, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}}, {{1, 0}, {1, 1}});
    EXPECT_EQ(settings.GetColor(true, 0.2f), Color(1, 0, 0, 1));
    // The loop starts after the 0.4 s of turnOn, so the loop time here is 1.5. Wrapped into the
    // gradient's 0 to 1 range that is 0.5, half-way from black to blue.
    EXPECT_NEAR(settings.GetColor(true, 0.4f + 1.5f).b, 0.5f, 1e-3f) << "the loop colour wraps";
}

TEST_F(OutlineGroupTest, UpdateFollowsTargetsAndWritesTheColourToOutliners)
{
    // A lerp time of zero switches smoothing off, so outlineValue is the curve's own value after a
    // single update.
    settings.lerpTime = 0.0f;
    settings.onColour = Solid(Color(0, 1, 0, 1));
    ObjectOutliner* outliner = MakeOutliner("Lever");
    OutlineGroup group(&settings, std::vector<ObjectOutliner*>{outliner});
    EXPECT_TRUE(group.IsOn());
    group.Update(0.2f);
    EXPECT_NEAR(group.outlineValue, settings.turnOn.Evaluate(0.2f), 1e-5f);
    EXPECT_EQ(outliner->outlineColor, Color(0, 1, 0, 1));

    // The value starts at 0 and moves by 0.1 / 0.2 = 0.5 of the way to the curve's value at 0.1 s.
    settings.lerpTime = 0.2f;
    OutlineGroup smooth(&settings, std::vector<ObjectOutliner*>{outliner});
    smooth.Update(0.1f);
    EXPECT_NEAR(smooth.outlineValue, 0.5f * settings.turnOn.Evaluate(0.1f), 1e-5f)
        << "half-way in half the lerp time";
}

TEST_F(OutlineGroupTest, HidingAFaintGroupClearsItAtOnce)
{
    ObjectOutliner* outliner = MakeOutliner("Lever");
    OutlineGroup group(&settings, std::vector<ObjectOutliner*>{outliner});
    // The group has had no update, so its own value is still faint. Painting the outliner white by
    // hand shows that Hide really writes the clear colour.
    outliner->outlineColor = Color(1, 1, 1, 1);
    group.Hide();
    EXPECT_TRUE(group.IsFinished());
    EXPECT_EQ(outliner->outlineColor, Color(0, 0, 0, 0));

    OutlineGroup bright(&settings, std::vector<ObjectOutliner*>{outliner});
    // Sixty steps make about one second, well past turnOn, so this group is fully lit when it is
    // hidden and has to fade out.
    for (int i = 0; i < 60; ++i)
        bright.Update(1.0f / 60.0f);
    bright.Hide();
    EXPECT_FALSE(bright.IsFinished());
    EXPECT_EQ(bright.GetTimeInCurrentState(), 0.0f);
    // Hide restarted the time at 0. With the default settings the fade is still running at 0.59 s
    // and over at 0.61 s, so the end lies between the two.
    bright.Update(0.59f);
    EXPECT_FALSE(bright.ClearIfFinished());
    bright.Update(0.02f);
    EXPECT_TRUE(bright.ClearIfFinished());
}

TEST_F(OutlineGroupTest, EndPopGoesStraightToTheLoopWhenOn)
{
    // No outliners are needed here, because the pop timing lives in the group alone.
    OutlineGroup group(&settings, std::vector<ObjectOutliner*>{});
    group.Pop();
    EXPECT_TRUE(group.IsPressed());
    group.Update(0.5f);
    group.EndPop();
    EXPECT_FALSE(group.IsPressed());
    // Time is set to 0.4, the end of turnOn, so a group that is on resumes in its loop and does
    // not play the switch-on again.
    EXPECT_FLOAT_EQ(group.GetTimeInCurrentState(), 0.4f);

    // For a hidden group the time goes back to 0 instead. The pop has run out by itself after 1.5
    // s, yet EndPop still resets the time.
    group.Hide();
    group.Pop();
    group.Update(1.5f);
    EXPECT_FALSE(group.IsPressed()) << "past the pop curve";
    group.EndPop();
    EXPECT_FLOAT_EQ(group.GetTimeInCurrentState(), 0.0f);
}

TEST_F(OutlineGroupTest, MatchesByOutlinerOrComponentAndNamesItsOutliners)
{
    ObjectOutliner* lever = MakeOutliner("Lever");
    ObjectOutliner* door = MakeOutliner("Door");
    GameObject* parent = GameObject::Create("Machine");
    door->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
    // Given plain components, the group collects the outliners below them: the door, a child of
    // the machine. The null entry is skipped.
    OutlineGroup group(&settings, std::vector<engine::Component*>{parent->GetTransform(), nullptr});
    ASSERT_EQ(group.GetOutliners().size(), 1u);
    EXPECT_TRUE(group.Matches(door));
    EXPECT_FALSE(group.Matches(lever));
    EXPECT_FALSE(group.Matches(static_cast<const ObjectOutliner*>(nullptr)));
    // A group also matches a component it was built from, even one that is no outliner itself. The
    // casts choose between the overloads.
    EXPECT_TRUE(group.Matches(static_cast<const engine::Component*>(parent->GetTransform())));
    OutlineGroup other(&settings, std::vector<ObjectOutliner*>{lever, door});
    // One shared outliner, the door, is enough for two groups to match.
    EXPECT_TRUE(group.Matches(other));
    EXPECT_EQ(other.ToString(), "OutlineGroup:[Lever, Door]");
}

TEST_F(OutlineGroupTest, OutlinerSwitchesHighlightersByAlpha)
{
    ObjectOutliner* outliner = MakeOutliner("Lever");
    auto* highlighter = outliner->GetGameObject()->AddComponent<engine::Highlighter>();
    outliner->highlighterChildren = {highlighter, nullptr};
    outliner->seeThrough = true;
    outliner->UpdateOutlines(Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(highlighter->IsConstantOn());
    EXPECT_TRUE(highlighter->GetEnabled());
    EXPECT_TRUE(highlighter->seeThrough);
    // An alpha this close to zero already counts as off, so a fade need not reach exactly 0 to
    // disable the highlighter.
    outliner->UpdateOutlines(Color(1, 0, 0, 0.00005f));
    EXPECT_FALSE(highlighter->IsConstantOn());
    EXPECT_FALSE(highlighter->GetEnabled());
}

TEST_F(OutlineGroupTest, OutlinerFindsMatchingMeshesBelowIt)
{
    engine::Mesh handle("Lever_Outline");
    engine::Mesh body("Lever_Body");
    ObjectOutliner* outliner = MakeOutliner("Lever");
    GameObject* a = GameObject::Create("A", outliner->GetGameObject()->GetTransform());
    a->AddComponent<engine::MeshFilter>()->SetSharedMesh(&handle);
    GameObject* b = GameObject::Create("B", outliner->GetGameObject()->GetTransform());
    b->AddComponent<engine::MeshFilter>()->SetSharedMesh(&body);
    GameObject* c = GameObject::Create("C", outliner->GetGameObject()->GetTransform());
    c->AddComponent<engine::SkinnedMeshRenderer>()->sharedMesh = &handle;
    GameObject* hidden = GameObject::Create("Hidden", outliner->GetGameObject()->GetTransform());
    hidden->AddComponent<engine::MeshFilter>()->SetSharedMesh(&handle);
    hidden->SetActive(false);
    GameObject* empty = GameObject::Create("Empty", outliner->GetGameObject()->GetTransform());
    empty->AddComponent<engine::MeshFilter>();

    // Five children cover the choices: A and C carry the mesh whose name contains the filter, B
    // has another mesh, Hidden is inactive and Empty has no mesh. The highlighters found on A and
    // C were added by this call.
    outliner->FindAllChildrenMatchingFilter("Outline");
    ASSERT_EQ(outliner->highlighterChildren.size(), 2u);
    EXPECT_EQ(outliner->highlighterChildren[0]->GetGameObject(), a);
    EXPECT_EQ(outliner->highlighterChildren[1]->GetGameObject(), c);
    EXPECT_FALSE(outliner->highlighterChildren[0]->seeThrough);
}

}  // namespace
