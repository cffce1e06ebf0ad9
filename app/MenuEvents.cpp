/*
 * Reports the title menu's activity as short texts handed to the note callback. The menu's
 * appearance and the start of the cinematic come from static events subscribed once in the
 * constructor, while button presses are hooked menu by menu in WatchScene. Both kinds of handler
 * capture this, so the object has to stay where it is while they can still fire.
 */
#include "app/MenuEvents.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/SceneQueries.h"
#include "flow/Progression.h"
#include "flow/menus/IntroStartMenu.h"

namespace holms::app
{
MenuEvents::MenuEvents(Note note) : note(std::move(note))
{
    subscriptions.push_back(
        IntroStartMenu::OnEnableStartMenu.Subscribe([this] { this->note("title menu shown"); }));
    subscriptions.push_back(
        IntroStartMenu::OnStartIntroCinematic.Subscribe([this] { this->note("intro cinematic plays"); }));
}

void MenuEvents::WatchScene(engine::Scene scene)
{
    for (IntroStartMenu* menu : engine::FindComponentsInScene<IntroStartMenu>(scene))
    {
        // Noted before the menu's own handler runs, so the choice comes before what it starts.
        if (engine::Button* start = menu->startButton.Get())
            start->onClick.Add(menu,
                               [this, menu]
                               {
                                   // A press the menu would refuse at this moment leaves no note.
                                   if (!menu->CanClickButton())
                                       return;
                                   // Without progress the start button is told as a new game,
                                   // whatever the menu's continue flag says; the flag just tells
                                   // the two kinds of continue apart.
                                   const bool progress = Progression::activePlayerData().HasProgress();
                                   note(!progress ? "title menu: new game"
                                        : menu->continueButtonDoesQuickContinue
                                            ? "title menu: quick continue to the map"
                                            : "title menu: continue");
                               });
        if (engine::Button* newGame = menu->newGameButton.Get())
            newGame->onClick.Add(menu,
                                 [this, menu]
                                 {
                                     if (menu->CanClickButton())
                                         note("title menu: new game");
                                 });
        if (PressAndHoldButton* skip = menu->skipButton.Get())
            skip->onComplete().Add(menu, [this](PressAndHoldButton*, float held)
                                   { note(fmt::format("intro skipped by a hold of {:.2f} s", held)); });
    }
}

}  // namespace holms::app
