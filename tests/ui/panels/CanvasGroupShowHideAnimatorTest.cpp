/*
 * Checks the fades, input flags and events of panels, the manager that replaces one panel with
 * another, and the canvas fade that runs when a scene load begins. Panel tests start from a known
 * shown or hidden state, write events and callbacks into one list and advance time with Step;
 * comparing the whole list checks order as well as presence. A full fade takes 0.33 s, about 20
 * frames at 60 a second, so 25 steps finish it and smaller counts look inside it.
 */
#include "ui/panels/CanvasGroupShowHideAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/scenes/FadeCanvasOnLevelLoad.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/panels/CanvasDisableHiddenCanvas.h"
#include "ui/panels/ShowHideCanvasManager.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::CanvasGroupShowHideAnimator;
using holms::ShowHideCanvasManager;

namespace
{
using engine::test::ExpectNear;
// Events raised by panels and the callbacks passed to them share one list, so a test can check how
// they follow one another.
class PanelTest : public EngineTest
{
protected:
    /// A hidden panel whose events are written into `events` prefixed with its name.
    CanvasGroupShowHideAnimator* MakePanel(const std::string& name, bool shown = false)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        // Alpha and both input flags are set to agree, so a panel begins fully shown or fully
        // hidden and not in a state that belongs to a fade.
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = group->blocksRaycasts = shown;
        auto* panel = object->AddComponent<CanvasGroupShowHideAnimator>();
        panel->canvas.Reset(group);
        Record(panel->OnPreWillShow, name + ".PreWillShow");
        Record(panel->OnWillShow, name + ".WillShow");
        Record(panel->OnDidShow, name + ".DidShow");
        Record(panel->OnWillHide, name + ".WillHide");
        Record(panel->OnDidHide, name + ".DidHide");
        return panel;
    }

    // The label is copied into the handler, which runs long after this call returns. The
    // subscription is kept in the fixture for the length of the test.
    void Record(engine::Event<>& event, std::string label)
    {
        subscriptions.push_back(event.Subscribe([this, label] { events.push_back(label); }));
    }

    CanvasGroupShowHideAnimator::Callback Note(std::string label)
    {
        return [this, label] { events.push_back(label); };
    }

    static float Alpha(const CanvasGroupShowHideAnimator* panel) { return panel->canvas->alpha; }

    std::vector<std::string> events;
    // Declared after events so that it is destroyed first; the handlers write into that list
    // through the fixture.
    std::vector<engine::Subscription> subscriptions;
};

using Events = std::vector<std::string>;

TEST_F(PanelTest, ShowFadesInThenBecomesInteractable)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    panel->Show("from-start", Note("shown"));
    EXPECT_EQ(events, (Events{"P.PreWillShow", "P.WillShow"}));
    EXPECT_TRUE(panel->IsTransitioning());
    EXPECT_FALSE(panel->IsShowing()) << "input only once fully shown";
    EXPECT_EQ(panel->GetContext(), "from-start");

    float previous = Alpha(panel);
    // Fifteen frames are 0.25 s of the 0.33 s fade, so alpha has to rise on each of them and still
    // be below 1 afterwards. The ten frames that follow take it past the end.
    for (int frame = 0; frame < 15; ++frame)
    {
        Step();
        EXPECT_GT(Alpha(panel), previous);
        previous = Alpha(panel);
    }
    EXPECT_LT(Alpha(panel), 1.0f);
    EXPECT_FALSE(panel->canvas->blocksRaycasts);
    Step(10);
    EXPECT_EQ(events, (Events{"P.PreWillShow", "P.WillShow", "P.DidShow", "shown"}));
    EXPECT_EQ(Alpha(panel), 1.0f);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(panel->canvas->blocksRaycasts);
    EXPECT_FALSE(panel->IsTransitioning());
}

// Hiding clears the input flags inside the call, while alpha goes down over the next frames. That
// leaves a time when the panel is neither showing nor hidden, so one query is not the opposite of
// the other.
TEST_F(PanelTest, HideTakesInputAwayAtOnce)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P", true);
    panel->Hide(Note("hidden"));
    EXPECT_EQ(events, (Events{"P.WillHide"}));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(panel->canvas->blocksRaycasts);
    EXPECT_FALSE(panel->IsHiddenAndUninteractable()) << "still fading";
    Step(25);
    EXPECT_EQ(events, (Events{"P.WillHide", "P.DidHide", "hidden"}));
    EXPECT_TRUE(panel->IsHiddenAndUninteractable());
}

TEST_F(PanelTest, ARestartedFadeDropsTheOldOneAndTakesHalfTheTime)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P", true);
    panel->Hide(Note("hidden"));
    Step(5);
    const float midway = Alpha(panel);
    panel->Show(Note("shown"));
    EXPECT_NEAR(Alpha(panel), midway, 0.1f) << "starts from where the hide left it";
    Step(11);  // half of 0.33 s at 60 frames a second, and the closing step
    EXPECT_EQ(events, (Events{"P.WillHide", "P.PreWillShow", "P.WillShow", "P.DidShow", "shown"}));
    // Long enough for the first hide to have ended if it were still running, so a sixth event
    // would appear here.
    Step(30);
    EXPECT_EQ(events.size(), 5u) << "the stopped hide never completes";
}

// Each call raises the two opening events, but the second replaces the fade of the first. There is
// one DidShow, and the first caller never hears back, so code must not count on its callback when
// another show may follow.
TEST_F(PanelTest, ShowingTwiceDropsTheFirstCallback)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    panel->Show(Note("first"));
    panel->Show(Note("second"));
    Step(25);
    EXPECT_EQ(events,
              (Events{"P.PreWillShow", "P.WillShow", "P.PreWillShow", "P.WillShow", "P.DidShow", "second"}));
}

// The fade ends before Show gets to its last step, so DidShow and the callback come ahead of
// WillShow. A handler that prepares something in WillShow for use in DidShow cannot rely on that
// order when the duration is zero.
TEST_F(PanelTest, AFadeWithoutDurationCompletesInsideTheCall)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    panel->fadeDuration = 0.0f;
    panel->Show(Note("shown"));
    EXPECT_EQ(events, (Events{"P.PreWillShow", "P.DidShow", "shown", "P.WillShow"}));
    EXPECT_FALSE(panel->IsTransitioning());
    EXPECT_TRUE(panel->IsShowing());
}

// A snap sets alpha and flags at once but leaves the running fade alone, and that fade later ends
// with its own values. The two snaps differ in their events: SnapHide raises WillHide and DidHide,
// SnapShow raises none.
TEST_F(PanelTest, SnapsLeaveARunningFadeToFinish)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    panel->Show(Note("shown"));
    Step(3);
    panel->SnapHide();
    EXPECT_EQ(events, (Events{"P.PreWillShow", "P.WillShow", "P.WillHide", "P.DidHide"}));
    EXPECT_EQ(Alpha(panel), 0.0f);
    EXPECT_TRUE(panel->IsTransitioning()) << "the snap does not stop the show";
    Step(30);
    EXPECT_EQ(events.back(), "shown") << "the show goes on and completes";
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(Alpha(panel), 1.0f);

    // The same check the other way round: the panel looks shown after the snap, then the hide that
    // is still running takes it away.
    events.clear();
    panel->Hide(Note("hidden"));
    Step(3);
    panel->SnapShow();
    EXPECT_EQ(events, (Events{"P.WillHide"})) << "a snap show raises nothing";
    EXPECT_EQ(Alpha(panel), 1.0f);
    EXPECT_TRUE(panel->IsShowing());
    Step(30);
    EXPECT_EQ(events.back(), "hidden") << "the hide fade ends with its own target and flags";
    EXPECT_TRUE(panel->IsHiddenAndUninteractable());
}

// Without play mode there are no frames to fade over, so both calls finish at once and no Step is
// needed. The callback given to Show is not run and no show event is raised, while the hide still
// raises its two events.
TEST_F(PanelTest, OutsidePlayShowAndHideSnapAndSayWhatTheySkip)
{
    engine::Application::SetIsPlaying(false);
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    LogCapture log;
    panel->Show(Note("shown"));
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Will not call OnDidShow or OnShown in Edit M0de"))
        << log.Describe();
    panel->Hide();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Will not call OnWillHide or OnHidden in Edit M0de"))
        << log.Describe();
    EXPECT_EQ(events, (Events{"P.WillHide", "P.DidHide"}));
    EXPECT_TRUE(panel->IsHiddenAndUninteractable());
}

TEST_F(PanelTest, ShowRewritesEveryLocalisedTextBelowThePanel)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P");
    engine::GameObject* child = engine::GameObject::Create("Label", panel->GetGameObject()->GetTransform());
    auto* text = child->AddComponent<engine::Text>();
    auto* localised = child->AddComponent<holms::LocalisedUIText>();
    localised->text.Reset(text);
    localised->_localisedString = holms::LocalisedString("ANY");
    // Switched off before the stale text is set, so a search that skips inactive children would
    // leave that text in place.
    child->SetActive(false);
    text->SetText("stale");
    panel->Show();
    EXPECT_EQ(text->GetText(), "") << "rewritten though inactive (no table: empty)";
    // One Show must cause one layout rebuild for the label, not one for each event it raises.
    EXPECT_EQ(text->GetLayoutRebuildCount(), 1);
}

TEST_F(PanelTest, AHiddenPanelIsSwitchedOffAndBackOnForItsFade)
{
    CanvasGroupShowHideAnimator* panel = MakePanel("P", true);
    // The component that switches the panel off sits on an object of its own, so it stays active
    // while the panel's object is inactive.
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    keeper->SetActive(false);
    auto* disabler = keeper->AddComponent<holms::CanvasDisableHiddenCanvas>();
    disabler->canvasShowHideAnimator.Reset(panel);
    keeper->SetActive(true);
    Step(2);
    EXPECT_TRUE(panel->GetGameObject()->GetActiveSelf()) << "shown: kept on";

    panel->Hide();
    Step(25);
    EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf());
    // Show has to activate the object before it starts the fade. Both are checked with no Step
    // between, so they happen inside the call.
    panel->Show(Note("shown"));
    EXPECT_TRUE(panel->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(panel->IsTransitioning()) << "the fade runs on the reactivated panel";
    Step(25);
    EXPECT_EQ(events.back(), "shown");
}

class CanvasManagerTest : public PanelTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before panels are made, since they need the world it prepares.
        PanelTest::SetUp();
        a = MakePanel("A", true);
        b = MakePanel("B");
        manager = engine::GameObject::Create("Menus")->AddComponent<ShowHideCanvasManager>();
        // The position in this list is the index the manager reports: 0 for A, 1 for B, and -1
        // when no panel is showing.
        manager->canvasGroups = {engine::Ref<CanvasGroupShowHideAnimator>(a),
                                 engine::Ref<CanvasGroupShowHideAnimator>(b)};
    }

    CanvasGroupShowHideAnimator* a = nullptr;
    CanvasGroupShowHideAnimator* b = nullptr;
    ShowHideCanvasManager* manager = nullptr;
};

TEST_F(CanvasManagerTest, ShowPanelHidesTheOthersFirst)
{
    EXPECT_EQ(manager->GetSelectedIndex(), 0);
    manager->ShowPanel(b, "ctx", Note("shown"));
    // A starts to hide before B starts to show, but the two fades then run side by side, so 25
    // steps finish both.
    EXPECT_EQ(events, (Events{"A.WillHide", "B.PreWillShow", "B.WillShow"}));
    EXPECT_TRUE(manager->IsTransitioning());
    // A has already lost its input flags and B has not got them yet, so in the middle of a change
    // no panel counts as showing.
    EXPECT_FALSE(manager->IsShowing());
    Step(25);
    EXPECT_EQ(manager->GetSelectedIndex(), 1);
    EXPECT_EQ(b->GetContext(), "ctx");
    EXPECT_TRUE(a->IsHiddenAndUninteractable());
}

// The panel is already shown, yet its show runs from the start and raises its events again. It is
// still in transition after 15 frames; a half-length fade, as after an interrupted hide, would
// have ended by about frame 11.
TEST_F(CanvasManagerTest, ShowingTheShownPanelRunsItsShowAgain)
{
    manager->ShowPanel(a);
    EXPECT_EQ(events, (Events{"A.PreWillShow", "A.WillShow"}));
    EXPECT_TRUE(a->IsShowing()) << "a show does not clear the flags";
    Step(15);
    EXPECT_TRUE(a->IsTransitioning()) << "a full-length fade from 1 to 1";
    EXPECT_EQ(Alpha(a), 1.0f);
    Step(10);
    EXPECT_EQ(events.back(), "A.DidShow");
}

// HideAll passes over panels that are not showing, and one that is still fading in is not showing
// yet. Called five frames into the show it leaves B alone, and a second call is needed once B has
// finished.
TEST_F(CanvasManagerTest, HideAllLetsAPanelStillFadingInFinishShowing)
{
    manager->ShowPanel(b);
    Step(5);
    events.clear();
    manager->HideAll();
    EXPECT_TRUE(events.empty()) << "A is already on its way out and B is not showing yet";
    Step(25);
    EXPECT_TRUE(a->IsHiddenAndUninteractable());
    EXPECT_TRUE(b->IsShowing()) << "B finishes showing";
    EXPECT_EQ(manager->GetSelectedIndex(), 1);
    manager->HideAll();
    Step(25);
    EXPECT_TRUE(b->IsHiddenAndUninteractable());
    EXPECT_EQ(manager->GetSelectedIndex(), -1);
}

// The same rule holds for the snapping variant: B survives the call made during its fade and is
// hidden by the later one. No Step follows the snaps, because they take effect inside the call.
TEST_F(CanvasManagerTest, SnapHideAllHidesOnlyShowingPanels)
{
    manager->SnapHideAll();
    EXPECT_TRUE(a->IsHiddenAndUninteractable());
    manager->ShowPanel(b);
    Step(5);
    events.clear();
    manager->SnapHideAll();
    EXPECT_TRUE(events.empty()) << "B is fading in, not showing";
    Step(25);
    EXPECT_TRUE(b->IsShowing());
    manager->SnapHideAll();
    EXPECT_TRUE(b->IsHiddenAndUninteractable());
    EXPECT_FALSE(manager->IsShowing());
}

TEST(ShowHideCanvasManager, AnchorsKeepTheAllowedUIRatio)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        float aspect;
        engine::Vector2 min;
        engine::Vector2 max;
    };
    // An aspect of 0.5 is below the minimum of 0.75, so 0.5 / 0.75 = 2/3 of the height is kept and
    // each end gives up 1/6. The square screen passes the same 0.5 and keeps its full size, so the
    // axis to shrink is chosen from width and height, not from the aspect. An aspect of 0 changes
    // nothing either.
    const Case cases[] = {
        {"narrow portrait", 500, 1000, 0.5f, {0.0f, 1.0f / 6.0f}, {1.0f, 5.0f / 6.0f}},
        {"portrait within the ratio", 800, 1000, 0.8f, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"wide landscape", 2400, 1000, 2.4f, {0.0f + 1.0f / 6.0f, 0.0f}, {1.0f - 1.0f / 6.0f, 1.0f}},
        {"square screen", 1000, 1000, 0.5f, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"no UI camera", 500, 1000, 0.0f, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::RectTransform rect;
        // Starting away from the corners shows that an axis that needs no margin is set back to
        // the full 0 to 1 and not just left as it was.
        rect.anchorMin = {0.3f, 0.3f};
        rect.anchorMax = {0.7f, 0.7f};
        // A UI ratio of 0.75 to 1.6: an aspect of 2.4 keeps 1.6 / 2.4 = 2/3 of the width.
        ShowHideCanvasManager::FixAnchors(rect, true, true, c.width, c.height, c.aspect, 0.75f, 1.6f);
        ExpectNear(rect.anchorMin, c.min, 1e-5f);
        ExpectNear(rect.anchorMax, c.max, 1e-5f);
    }
    engine::RectTransform untouched;
    untouched.anchorMin = {0.3f, 0.3f};
    // Same screen and ratio as the first case, where the lower anchor became 1/6. With the first
    // flag off it keeps its 0.3.
    ShowHideCanvasManager::FixAnchors(untouched, false, true, 500, 1000, 0.5f, 0.75f, 1.6f);
    EXPECT_EQ(untouched.anchorMin.y, 0.3f) << "only the axes asked for change";
}

}  // namespace

namespace
{
class FadeCanvasOnLevelLoadTest : public EngineTest
{
};

TEST_F(FadeCanvasOnLevelLoadTest, FadesOutWhenALoadBegins)
{
    engine::GameObject* object = engine::GameObject::Create("Hud");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* fader = object->AddComponent<holms::FadeCanvasOnLevelLoad>();
    fader->canvasToFade.Reset(group);
    // Half a second is 30 frames: 10 steps stop partway through the fade, and 30 more go past its
    // end.
    fader->fadeDuration = 0.5f;
    holms::GameLoadingScreen::OnLoadSceneStarted.Raise();
    Step(10);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Step(30);
    EXPECT_EQ(group->alpha, 0.0f);

    // Put back to 1 first, or the zero left by the previous fade would satisfy the check without a
    // new one.
    group->alpha = 1.0f;
    fader->fadeDuration = 0.0f;
    holms::GameLoadingScreen::OnLoadSceneStarted.Raise();
    EXPECT_EQ(group->alpha, 0.0f) << "no duration: at once";

    // The event is static and outlives the object, so a destroyed fader must have stopped
    // listening before the next raise. The step between lets the destruction take effect; group
    // must not be read after it.
    engine::Object::Destroy(object);
    Step();
    holms::GameLoadingScreen::OnLoadSceneStarted.Raise();  // nobody left listening
}

}  // namespace
