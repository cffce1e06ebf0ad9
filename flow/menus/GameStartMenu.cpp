/*
 * Runs a two-button start menu that leads either to the overworld or to an intro level. On start
 * it asks the level catalogue whether the intro is still to be played, and from that answer sets
 * which button is usable and which is selected before wiring the clicks. Each frame it restores a
 * lost selection, and on destruction it unwires the handlers it added.
 */
#include "flow/menus/GameStartMenu.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/MappedInput.h"
#include "ui/widgets/EventSystemSelectionUtils.h"

namespace holms
{
void GameStartMenu::Start()
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    // Done before the intro question below, so that the answer is taken after the unlock has been
    // applied.
    if (catalogue && catalogue->ALL_CONTENT_UNLOCKED)
        catalogue->HackCompleteAllLevels();
    // Without a catalogue this is false, so continue is usable and selected.
    const bool playIntro = catalogue && catalogue->ShouldPlayIntro();
    if (engine::Button* button = continueButton.Get())
        button->SetInteractable(!playIntro);
    Select(playIntro ? newgameButton.Get() : continueButton.Get());
    if (engine::Button* button = continueButton.Get())
        button->onClick.Add(this, &GameStartMenu::OnClickedContinue);
    if (engine::Button* button = newgameButton.Get())
        button->onClick.Add(this, &GameStartMenu::OnClickedNewGame);
    started = true;
}

void GameStartMenu::OnDestroy()
{
    if (!started)
        return;
    if (engine::Button* button = continueButton.Get())
        button->onClick.Remove(this, &GameStartMenu::OnClickedContinue);
    if (engine::Button* button = newgameButton.Get())
        button->onClick.Remove(this, &GameStartMenu::OnClickedNewGame);
    started = false;
}

void GameStartMenu::Update()
{
    if (!EventSystemSelectionUtils::IsSelectionInvalid(engine::EventSystem::current()))
        return;
    if (!MappedInput::HasUISelectionInput(kSelectionSensitivity) && !MappedInput::GetUISubmitDown())
        return;
    engine::Button* continuing = continueButton.Get();
    // Start left continue non-interactable if the intro is still due, so the selection then falls
    // to new game.
    Select(continuing && continuing->IsInteractable() ? continuing : newgameButton.Get());
}

void GameStartMenu::OnClickedContinue()
{
    GameLoadingScreen::LoadIntoOverworld(false);
}

void GameStartMenu::OnClickedNewGame()
{
    HolmData* intro = introScene.Get();
    // With no intro level the click is logged and the menu stays as it is.
    if (!intro)
    {
        engine::LogError("The start menu has no intro level to load for a new game");
        return;
    }
    GameLoadingScreen::LoadIntoHolm(intro);
}

void GameStartMenu::Select(engine::Button* button) const
{
    engine::EventSystem* system = engine::EventSystem::current();
    if (system && button)
        system->SetSelectedGameObject(button->GetGameObject());
}

}  // namespace holms
