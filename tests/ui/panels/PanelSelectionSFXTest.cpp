/*
 * Checks when a panel of four buttons answers a moving highlight with sound and rumble, and how it
 * links its usable buttons. The buttons report their selection state to the sound component, which
 * compares it with the last selection it remembers. The first highlight after showing is just
 * remembered, and a different button after that counts as a move. Voices keep playing through a
 * test, so the expected counts add up from step to step.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/controls/RumbleManager.h"
#include "input/RumbleFile.h"
#include "tests/support/EngineTest.h"
#include "ui/panels/CanvasGroupForceSelection.h"
#include "ui/panels/PanelSelectionSFX.h"
#include "ui/widgets/ButtonWithSelection.h"

using engine::GameObject;
using engine::Navigation;
using engine::SoundBank;
using holms::PanelSelectionSFX;
using State = holms::SelectionHelper::UISelectionState;

namespace
{
class PanelSelectionSFXTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SoundBank::CreateSoundGroup("Navigate", {{"1", clip.get()}, {"2", clip.get()}, {"3", clip.get()}});
        GameObject* object = GameObject::Create("Panel");
        group = object->AddComponent<engine::CanvasGroup>();
        // The panel starts hidden, so each test decides when showing, and the linking that comes
        // with it, takes place.
        group->alpha = 0.0f;
        group->interactable = group->blocksRaycasts = false;
        panel = object->AddComponent<holms::CanvasGroupShowHideAnimator>();
        panel->canvas.Reset(group);
        // Without a fade, Show and Hide are done when they return, and tests can check the result
        // without stepping.
        panel->fadeDuration = 0.0f;
        sfx = object->AddComponent<PanelSelectionSFX>();
        sfx->panel = panel;
        // A reference to the array slot, so the loop fills the fixture's own pointers.
        for (holms::ButtonWithSelection*& button : buttons)
        {
            button = GameObject::Create("Button", object->GetTransform())
                         ->AddComponent<holms::ButtonWithSelection>();
            sfx->selectables.emplace_back(button);
        }
        // The list of selectables is complete before the first frame runs.
        Step();
    }

    // Counts voices playing now, not sounds played so far. Three variations exist, so the count
    // can't tell more than three plays apart.
    static int Navigations()
    {
        int playing = 0;
        for (const engine::SoundGroupVariation* voice : SoundBank::GrabGroup("Navigate")->GetVariations())
            playing += voice->IsPlaying() ? 1 : 0;
        return playing;
    }

    // The clip has to outlast a test: a voice that had finished would drop out of the count and
    // hide a sound that did play.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("clip", 441000);
    engine::CanvasGroup* group = nullptr;
    holms::CanvasGroupShowHideAnimator* panel = nullptr;
    PanelSelectionSFX* sfx = nullptr;
    holms::ButtonWithSelection* buttons[4] = {};
};
}  // namespace

TEST_F(PanelSelectionSFXTest, MovingTheHighlightInAShownPanelSoundsAndRumblesButNotTheFirstHighlight)
{
    auto* rumble = GameObject::Create("Rumble")->AddComponent<holms::RumbleManager>();
    // Gives the manager a rumble to play for menu navigation, so a request shows up among its
    // one-shot rumbles.
    rumble->menuNavigate = engine::Resources::CreateInstance<holms::RumbleFile>();
    buttons[0]->OnSelect();  // hidden: nothing, not even remembered
    EXPECT_EQ(sfx->lastSelection.Get(), nullptr);
    buttons[0]->OnDeselect();

    panel->Show();
    ASSERT_TRUE(panel->IsShowing());
    buttons[0]->OnSelect();
    EXPECT_EQ(sfx->lastSelection.Get(), buttons[0]);
    EXPECT_EQ(Navigations(), 0);
    buttons[0]->OnPointerDown();  // pressed, then highlighted again: the same control
    buttons[0]->OnPointerUp();
    EXPECT_EQ(Navigations(), 0);
    buttons[0]->OnDeselect();
    // The remembered button is 0 and the new one is 1, so this is a move: one voice and one
    // rumble.
    buttons[1]->OnSelect();
    EXPECT_EQ(Navigations(), 1);
    EXPECT_EQ(rumble->oneShotRumbles().size(), 1u);
    buttons[1]->OnDeselect();

    // Hiding and showing forgets the last selection. Were button 1 still remembered, the highlight
    // on button 0 would count as a move and the voices would be 2.
    panel->Hide();
    panel->Show();
    buttons[0]->OnSelect();  // first after showing again
    EXPECT_EQ(Navigations(), 1);
    buttons[0]->OnDeselect();

    // Destroyed, it hears no control any more.
    engine::Object::Destroy(sfx);
    // Lets the destruction take effect first. Button 2 differs from the last highlighted one, so a
    // component still listening would sound.
    Step();
    buttons[2]->OnSelect();
    EXPECT_EQ(Navigations(), 1);
}

TEST_F(PanelSelectionSFXTest, ShowingThePanelChainsTheUsableControlsUpAndDown)
{
    // With button 1 out, the chain to expect is 0, 2, 3.
    buttons[1]->SetEnabled(false);
    Navigation kept;
    kept.selectOnLeft.Reset(buttons[3]);
    // Targets set beforehand show what linking overwrites: left and the first entry's up survive,
    // while down is replaced.
    kept.selectOnUp.Reset(buttons[2]);
    buttons[0]->SetNavigation(kept);
    panel->Show();

    const Navigation& first = buttons[0]->GetNavigation();
    EXPECT_EQ(first.mode, Navigation::Mode::Explicit);
    EXPECT_EQ(first.selectOnUp.Get(), buttons[2]);  // the first entry's up is kept
    EXPECT_EQ(first.selectOnLeft.Get(), buttons[3]);
    EXPECT_EQ(first.selectOnDown.Get(), buttons[2]);
    EXPECT_EQ(buttons[2]->GetNavigation().selectOnUp.Get(), buttons[0]);
    EXPECT_EQ(buttons[2]->GetNavigation().selectOnDown.Get(), buttons[3]);
    EXPECT_EQ(buttons[3]->GetNavigation().selectOnUp.Get(), buttons[2]);
    // The last entry had no down target, and the chain doesn't wrap round to the first.
    EXPECT_EQ(buttons[3]->GetNavigation().selectOnDown.Get(), nullptr);
    EXPECT_EQ(buttons[1]->GetNavigation().mode, Navigation::Mode::Automatic);  // disabled: untouched
}

TEST_F(PanelSelectionSFXTest, TheFirstUsableControlBecomesTheForcedSelectionOnlyWhenThereIsNone)
{
    auto* forced = sfx->GetGameObject()->AddComponent<holms::CanvasGroupForceSelection>();
    // A button that isn't interactable is as unusable as a disabled one, so button 1 comes first.
    buttons[0]->SetInteractable(false);
    sfx->ForceFixNavigation();
    EXPECT_EQ(forced->defaultSelected.Get(), buttons[1]);
    // Button 1 is still the first usable one, yet a default that is already set is left alone.
    forced->defaultSelected.Reset(buttons[3]);
    sfx->ForceFixNavigation();
    EXPECT_EQ(forced->defaultSelected.Get(), buttons[3]);

    for (holms::ButtonWithSelection* button : buttons)
        button->SetInteractable(false);
    // Emptied so that a new default could be set; a null result then comes from the lack of usable
    // buttons.
    forced->defaultSelected.Reset();
    sfx->ForceFixNavigation();  // nothing usable: no default either
    EXPECT_EQ(forced->defaultSelected.Get(), nullptr);
}
