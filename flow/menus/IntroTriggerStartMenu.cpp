/*
 * Passes the intro animation's menu frame on to the start menu, which it finds among its children
 * if none was set.
 */
#include "flow/menus/IntroTriggerStartMenu.h"

#include "engine/log/Log.h"
#include "flow/menus/IntroStartMenu.h"

namespace holms
{
void IntroTriggerStartMenu::Start()
{
    if (!startMenu)
        startMenu = GetComponentInChildren<IntroStartMenu>(true);
}

void IntroTriggerStartMenu::TriggerStartMenu()
{
    // Looked up again here, so the trigger also works when it comes before Start has run.
    if (!startMenu)
        startMenu = GetComponentInChildren<IntroStartMenu>(true);
    IntroStartMenu* menu = startMenu.Get();
    if (!menu)
    {
        engine::LogError("The intro reached its menu frame but has no start menu to show");
        return;
    }
    menu->Show();
}

}  // namespace holms
