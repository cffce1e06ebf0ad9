/*
 * Builds an options page from blueprint rows and follows a change from its widget to the audio
 * manager and the stored preferences, and back again after a restart. SetUp writes the blueprints,
 * then StartGame loads the saved data and activates the audio manager and the page, in that order.
 * The tests show the page, work its widgets and step frames so that fades finish and saves are
 * written. Restart repeats the start-up in a reset world over the same preference store, so the
 * fixture's pointers then lead to new objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "audio/AddOptionsVolumeSlider.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/menus/AddOptionsShowPanelButton.h"
#include "flow/menus/AddOptionsVibrationToggle.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/panels/MenuTestWorld.h"
#include "ui/options/AddOptionsDropdown.h"
#include "ui/options/AddOptionsToggle.h"
#include "ui/options/PanelCreator.h"

using holms::AddOptionsVolumeSlider;
using holms::AudioManager;
using holms::Progression;
using holms::VolumeType;

namespace
{
/// A dropdown row with fixed entries that records what the player chose.
class ChoiceRow : public holms::AddOptionsDropdown
{
public:
    void HandleOnValueChanged(int selection) override { chosen.push_back(selection); }
    // Reported indices in order of arrival. It stays empty while values are merely shown, which is
    // how the dropdown test tells the two apart.
    std::vector<int> chosen;
};

/// The options page of a game on the device: the row blueprints in the content folder, the saved data
/// in the device's preference store, an audio manager, and a page built from its rows.
class OptionsPageTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, since WriteResource puts its files into that fixture's
        // content folder.
        ContentFolderTest::SetUp();
        // Blueprints name their components as strings, so the types have to be registered before a
        // row is built from one.
        holms::app::RegisterGameTypes();
        // The slider field of MenuSlider holds 2, the id given to the SliderWithSelection beside
        // it; the two numbers have to stay equal for the row to find its widget.
        WriteResource("Rows/Slider.blueprint.json", R"({"root": {"name": "SliderRow", "components": [
            {"type": "SliderWithSelection", "id": 2},
            {"type": "MenuSlider", "fields": {"slider": 2}}]}})");
        // The two empty entries in options give the toggle two states to switch between.
        WriteResource("Rows/Toggle.blueprint.json", R"({"root": {"name": "ToggleRow", "components": [
            {"type": "ButtonWithSelection"},
            {"type": "MenuToggle", "fields": {"options": [{}, {}]}}]}})");
        WriteResource("Rows/Button.blueprint.json", R"({"root": {"name": "ButtonRow", "components": [
            {"type": "ButtonWithSelection"}, {"type": "MenuButton"}]}})");
        WriteResource("Rows/Dropdown.blueprint.json", R"({"root": {"name": "DropdownRow", "components": [
            {"type": "DropdownWithSelection"}, {"type": "MenuDropdown"}]}})");
        // Comes last because it loads the row blueprints just written, by their resource path.
        StartGame();
    }

    /// One start of the game: the data loaded from the device, the audio manager and the page.
    void StartGame()
    {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        // Restart comes through here again with the same mixer, as the fixture keeps it across the
        // reset.
        for (const char* name :
             {"MusicVolume", "SfxVolume", "MasterVolume", "EQBoostLowRange", "EQDuckHighRange"})
            mixer->AddExposedParameter(name, 0.0f);
        // Loaded before the audio manager is activated, so that the manager can start with the
        // stored volumes; after a restart the tests read them straight from it.
        Progression::LoadPlayerData();
        engine::GameObject* audioObject = engine::GameObject::Create("Audio");
        // Kept inactive until the mixer is assigned, so the manager does not wake without one.
        audioObject->SetActive(false);
        audio = audioObject->AddComponent<AudioManager>();
        // The mixer stays owned by the fixture's unique_ptr; the manager is handed the plain
        // pointer.
        audio->mainMixer.Reset(mixer.get());
        audioObject->SetActive(true);

        engine::GameObject* pageObject = engine::GameObject::Create("Options");
        pageObject->SetActive(false);
        auto* group = pageObject->AddComponent<engine::CanvasGroup>();
        // Alpha and both input flags describe a hidden page, so a test has to call Show and let
        // the fade run before the page takes input.
        group->alpha = 0.0f;
        group->interactable = group->blocksRaycasts = false;
        page = pageObject->AddComponent<holms::CanvasGroupShowHideAnimator>();
        page->canvas.Reset(group);
        // Music, sounds, then the touch toggle is the order the navigation test expects from top
        // to bottom. The music row names the groups Up and Down, which the tests create themselves
        // when they count voices.
        music = AddVolumeRow(pageObject, VolumeType::MUSIC, "Up", "Down");
        sounds = AddVolumeRow(pageObject, VolumeType::SFX, "", "");
        touch = pageObject->AddComponent<holms::AddOptionsTouchUIToggle>();
        touch->toggleBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Toggle"));
        touch->canvasParent.Reset(page);
        auto* creator = pageObject->AddComponent<holms::PanelCreator>();
        // Connecting comes before building, and both happen while the page is inactive, so the row
        // widgets exist by the time it is switched on and stepped.
        creator->ConnectPanels();
        creator->BuildPanels();
        pageObject->SetActive(true);
        Step();
    }

    // Adds one volume row and fills its fields; the caller keeps the page object inactive
    // meanwhile. The up and down names are the sound groups played when the player raises or
    // lowers the slider.
    AddOptionsVolumeSlider* AddVolumeRow(engine::GameObject* object, VolumeType type, const char* up,
                                         const char* down)
    {
        auto* row = object->AddComponent<AddOptionsVolumeSlider>();
        row->volType = type;
        row->parentPanel.Reset(page);
        row->sliderBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Slider"));
        row->sfx_increaseVolume = up;
        row->sfx_decreaseVolume = down;
        return row;
    }

    // Imitates closing and reopening the game. The reset comes first, then the content root and
    // the types are set again before StartGame loads blueprints. The preference store is left
    // alone, which is what carries saved options over. StartGame reassigns page, music, sounds,
    // touch and audio; a widget pointer taken earlier has to be fetched again.
    void Restart()
    {
        ResetWorld();
        engine::ContentFolder::SetRoot(folder.Path());
        holms::app::RegisterGameTypes();
        StartGame();
    }

    // The cast relies on the row having been built from the slider blueprint. A null selectable
    // stays null through it, so the navigation test can check the result before using it.
    static engine::Slider* SliderOf(AddOptionsVolumeSlider* row)
    {
        return static_cast<engine::Slider*>(row->GetSelectable());
    }

    // Looks the data up on every call, so after Restart it yields the freshly loaded preferences.
    // A reference kept from before would not follow the reload.
    holms::GamePreferences& Preferences() { return Progression::activePlayerData().gamePreferences; }

    // Owned by the fixture and not by the world, so the mixer and the clip are still there after
    // Restart resets everything else.
    std::unique_ptr<engine::AudioMixer> mixer = std::make_unique<engine::AudioMixer>();
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("click", 100000, 1000);
    // Plain pointers to components in the world, set by StartGame on each start and owned
    // elsewhere.
    AudioManager* audio = nullptr;
    holms::CanvasGroupShowHideAnimator* page = nullptr;
    AddOptionsVolumeSlider* music = nullptr;
    AddOptionsVolumeSlider* sounds = nullptr;
    holms::AddOptionsTouchUIToggle* touch = nullptr;
};

TEST_F(OptionsPageTest, ThePageIsBuiltAsOneNavigableList)
{
    ASSERT_NE(SliderOf(music), nullptr);
    ASSERT_NE(SliderOf(sounds), nullptr);
    EXPECT_EQ(SliderOf(music)->FindSelectableOnDown(), SliderOf(sounds));
    EXPECT_EQ(SliderOf(sounds)->FindSelectableOnDown(), touch->GetSelectable());
    // Going up from the toggle proves that the link between the last two rows works both ways.
    EXPECT_EQ(touch->GetSelectable()->FindSelectableOnUp(), SliderOf(sounds));
}

TEST_F(OptionsPageTest, ChangedOptionsAreSavedAndReadBackOnTheNextStart)
{
    page->Show();
    // Thirty frames at 60 a second are 0.5 s, longer than the 0.33 s fade, so the page is fully
    // shown before its widgets are used.
    Step(30);
    SliderOf(music)->SetNormalizedValue(0.3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(VolumeType::MUSIC), 0.3f);
    EXPECT_FLOAT_EQ(Preferences().MusicVolume(), 0.3f);
    touch->GetSelectable()->Select();
    static_cast<engine::Button*>(touch->GetSelectable())->Press();
    EXPECT_FALSE(Preferences().TouchUIVisible());
    // 200 frames are about 3.3 s, enough to get past that spacing, so both changes are stored
    // before the restart.
    Step(200);  // saves are spaced at least two seconds apart

    Restart();
    EXPECT_FLOAT_EQ(audio->GetVolume(VolumeType::MUSIC), 0.3f);
    EXPECT_FALSE(Preferences().TouchUIVisible());
    // The toggle is compared before Show, so it has to take the stored state when the page is
    // built. The slider is compared only after Show, which moves it to the current volume.
    ASSERT_NE(touch->toggle.Get(), nullptr);
    EXPECT_EQ(touch->toggle->selected, touch->Disabled) << "the row shows the stored switch";
    page->Show();
    EXPECT_FLOAT_EQ(SliderOf(music)->GetNormalizedValue(), 0.3f) << "the page shows the stored volume";
}

// Zero is a special value for the sound volume: it mutes, and the move to 0.6 both lifts the mute
// and sets the volume. Music at zero stays unmuted, so its slider still plays the Down sound.
TEST_F(OptionsPageTest, SoundAtZeroMutesTheSoundGroupsAndMovingUpUnmutesThem)
{
    engine::SoundBank::CreateSoundGroup("Up", {{"1", clip.get()}});
    engine::SoundBank::CreateSoundGroup("Down", {{"1", clip.get()}});
    page->Show();
    Step(30);
    SliderOf(sounds)->SetNormalizedValue(0.0f);
    EXPECT_TRUE(audio->IsMute(VolumeType::SFX));
    SliderOf(sounds)->SetNormalizedValue(0.6f);
    EXPECT_FALSE(audio->IsMute(VolumeType::SFX));
    EXPECT_FLOAT_EQ(audio->GetVolume(VolumeType::SFX), 0.6f);

    SliderOf(music)->SetNormalizedValue(0.0f);
    EXPECT_FALSE(audio->IsMute(VolumeType::MUSIC)) << "music cannot be muted";
    // The count is exactly one, so the earlier moves of the sounds slider added nothing to this
    // group.
    EXPECT_EQ(uitest::PlayingVoices("Down"), 1);
    SliderOf(music)->SetNormalizedValue(0.5f);
    EXPECT_EQ(uitest::PlayingVoices("Up"), 1);
}

TEST_F(OptionsPageTest, OpeningThePageMovesTheSliderSilently)
{
    // Without this group a count of zero voices would prove nothing, since there would be no sound
    // to play.
    engine::SoundBank::CreateSoundGroup("Up", {{"1", clip.get()}});
    audio->SetVolume(VolumeType::MUSIC, 0.8f);  // changed elsewhere, as the debug options do
    page->Show();
    EXPECT_FLOAT_EQ(SliderOf(music)->GetNormalizedValue(), 0.8f);
    EXPECT_EQ(uitest::PlayingVoices("Up"), 0);
}

TEST_F(OptionsPageTest, BadStoredVolumesAreReportedAndClampedWithoutLosingTheRest)
{
    // Two volumes out of range sit beside valid values, so the test can see that correcting the
    // first does not discard the second. 7.5 becomes 1 and -2 becomes 0, the ends of the range
    // from 0 to 1.
    engine::PlayerPrefs::SetString(
        "SaveData", R"({"gameProgression": {"highestLevelCompleted": 5, "highestLevelDiscovered": 6},
                       "gamePreferences": {"musicVolume": 7.5, "soundVolume": -2, "touchUIVisible": false}})");
    engine::PlayerPrefs::Save();
    // The capture starts before Restart because the warnings are logged while the saved data is
    // loaded.
    engine::test::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Saved musicVolume 7.5 is out of range; using 1"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Saved soundVolume -2 is out of range; using 0"))
        << log.Describe();
    EXPECT_FLOAT_EQ(audio->GetVolume(VolumeType::MUSIC), 1.0f);
    EXPECT_FALSE(Preferences().TouchUIVisible()) << "the other options are kept";
    EXPECT_EQ(Progression::activePlayerData().gameProgression.HighestLevelCompleted(), 5)
        << "and the progress";
    ASSERT_NE(touch->toggle.Get(), nullptr);
    EXPECT_EQ(touch->toggle->selected, touch->Disabled);
    page->Show();
    EXPECT_FLOAT_EQ(SliderOf(music)->GetNormalizedValue(), 1.0f);
}

TEST_F(OptionsPageTest, DropdownRowsFollowTheLanguageAndShowStoredValuesQuietly)
{
    auto* row = page->GetGameObject()->AddComponent<ChoiceRow>();
    row->dropdownBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Dropdown"));
    row->optionStrings = {holms::LocalisedString("LOW"), holms::LocalisedString("HIGH")};
    // The page was already built in StartGame, so a row added later has to be put into the menu by
    // hand.
    row->AddToMenu(page->GetTransform());
    // Switching the row off and on makes it take up its entries again. The size check below still
    // finds 2, so entries are replaced and not appended, which would give 4.
    row->SetEnabled(false);
    row->SetEnabled(true);
    auto* widget = static_cast<engine::Dropdown*>(row->GetSelectable());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetOptions().size(), 2u);
    row->ForceSelection(1);
    EXPECT_TRUE(row->chosen.empty()) << "showing a value reports nothing";
    // The row stands at 1 after ForceSelection, so choosing 0 is a real change. The single entry
    // in chosen comes from this call.
    widget->ChooseOption(0);
    EXPECT_EQ(row->chosen, (std::vector<int>{0}));

    // Building and enabling the row may already have refreshed it, so the count is compared with
    // its value just before Show and not with a fixed number.
    const int refreshes = widget->GetRefreshCount();
    page->Show();
    EXPECT_GT(widget->GetRefreshCount(), refreshes) << "a show rebuilds the dropdown rows' entries";
}

TEST_F(OptionsPageTest, RebuildingThePageLeavesOneWidgetPerRow)
{
    auto* creator = page->GetGameObject()->GetComponent<holms::PanelCreator>();
    // This is the second build, as StartGame did the first. Two sliders and one toggle must
    // remain; widgets left over from the first build would make it four and two.
    creator->BuildPanels();
    Step();
    EXPECT_EQ(page->GetGameObject()->GetComponentsInChildren<holms::MenuSlider>(true).size(), 2u);
    EXPECT_EQ(page->GetGameObject()->GetComponentsInChildren<holms::MenuToggle>(true).size(), 1u);
}

/// A panel of its own, hidden, with a canvas group.
holms::CanvasGroupShowHideAnimator* MakeLoosePanel(const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = group->blocksRaycasts = false;
    auto* panel = object->AddComponent<holms::CanvasGroupShowHideAnimator>();
    panel->canvas.Reset(group);
    return panel;
}

TEST_F(OptionsPageTest, PanelButtonsOpenTheirPanels)
{
    auto* manager = engine::GameObject::Create("Menus")->AddComponent<holms::ShowHideCanvasManager>();
    holms::CanvasGroupShowHideAnimator* graphics = MakeLoosePanel("Graphics");
    holms::CanvasGroupShowHideAnimator* android = MakeLoosePanel("AndroidGraphics");
    // The page is in the list too, because opening another panel hides the manager's other panels;
    // the last check depends on that.
    manager->canvasGroups = {engine::Ref<holms::CanvasGroupShowHideAnimator>(page),
                             engine::Ref<holms::CanvasGroupShowHideAnimator>(graphics),
                             engine::Ref<holms::CanvasGroupShowHideAnimator>(android)};
    engine::GameObject* rows = engine::GameObject::Create("Rows", page->GetTransform());
    // The row's references are filled and its widget is built while this object is inactive; it is
    // switched on once everything is set.
    rows->SetActive(false);
    auto* row = rows->AddComponent<holms::AddOptionsShowGraphicsPanelButton>();
    row->buttonBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Button"));
    row->canvasManager.Reset(manager);
    // The two targets are different panels, so the test can tell which one opens. The Android
    // panel is used even though StartGame selected the Linux player.
    row->panelToShow.Reset(graphics);
    row->androidPanelToShow.Reset(android);
    row->context = "graphics";
    auto* widget = static_cast<engine::Button*>(row->AddToMenu(page->GetTransform()));
    ASSERT_NE(widget, nullptr);
    rows->SetActive(true);
    page->Show();
    Step(30);
    EXPECT_FALSE(graphics->GetGameObject()->GetActiveSelf()) << "only the Android graphics panel shows";
    widget->Press();
    Step(30);
    EXPECT_TRUE(android->IsShowing());
    EXPECT_EQ(android->GetContext(), "graphics");
    EXPECT_FALSE(page->IsShowing());
}

// This row lists its panels itself and needs no canvas manager. Its back button undoes the press:
// the page returns, the opened panel goes, and the selection moves back to the row's widget.
TEST_F(OptionsPageTest, ASubMenuOpensSeveralPanelsAndSelectsItsBackButton)
{
    holms::CanvasGroupShowHideAnimator* left = MakeLoosePanel("Left");
    holms::CanvasGroupShowHideAnimator* right = MakeLoosePanel("Right");
    engine::GameObject* rows = engine::GameObject::Create("Rows", page->GetTransform());
    rows->SetActive(false);
    auto* row = rows->AddComponent<holms::AddOptionsShowHideButton>();
    row->buttonBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Button"));
    row->panelsToShow = {engine::Ref<holms::CanvasGroupShowHideAnimator>(left),
                         engine::Ref<holms::CanvasGroupShowHideAnimator>(right)};
    row->panelsToHide = {engine::Ref<holms::CanvasGroupShowHideAnimator>(page)};
    // The back button sits inside one of the panels being opened, so it comes into view together
    // with them.
    auto* back = engine::GameObject::Create("Back", left->GetTransform())->AddComponent<engine::Button>();
    row->backButton.Reset(back);
    auto* widget = static_cast<engine::Button*>(row->AddToMenu(page->GetTransform()));
    rows->SetActive(true);
    page->Show();
    Step(30);
    // Created after the page is shown, so the selections read below come from the presses that
    // follow and not from the page's own opening.
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    widget->Press();
    Step(30);
    EXPECT_TRUE(left->IsShowing());
    EXPECT_TRUE(right->IsShowing());
    EXPECT_FALSE(page->IsShowing());
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), back->GetGameObject());
    back->Press();
    Step(30);
    EXPECT_TRUE(page->IsShowing());
    EXPECT_FALSE(left->IsShowing());
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), widget->GetGameObject())
        << "back on the row that opened it";
}

// No saved data is written here, so the row sees the empty progress of a first start. The button
// is built all the same and then switched off, which is why the test reads its active flag instead
// of looking for a missing widget.
TEST_F(OptionsPageTest, TheContinueButtonShowsOnlyWithProgress)
{
    engine::GameObject* rows = engine::GameObject::Create("Rows", page->GetTransform());
    rows->SetActive(false);
    auto* row = rows->AddComponent<holms::AddContinueGameButton>();
    row->buttonBlueprint.Reset(engine::Resources::Load<engine::Blueprint>("Rows/Button"));
    row->canvasParent.Reset(page);
    row->AddToMenu(page->GetTransform());
    rows->SetActive(true);
    Step();
    page->Show();
    EXPECT_FALSE(row->button->GetGameObject()->GetActiveSelf()) << "a fresh save has no progress";
}

}  // namespace
