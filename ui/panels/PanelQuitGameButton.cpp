/*
 * Shows or hides the quit button for the running platform and handles its click. The click plays
 * an optional sound, then `QuitApplication` runs through a delayed task hosted by this object.
 */
#include "ui/panels/PanelQuitGameButton.h"

#include <algorithm>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/ui/Button.h"
#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
void PanelQuitGameButton::Start()
{
    engine::Button* button = quitButton.Get();
    if (!button)
        return;
    const engine::RuntimePlatform platform = engine::Application::GetPlatform();
    const bool enabled = std::find(enabledForPlatforms.begin(), enabledForPlatforms.end(), platform) !=
                         enabledForPlatforms.end();
    // Sets the state both ways, so a listed platform also turns on a button that was inactive; an
    // empty list hides it everywhere.
    button->GetGameObject()->SetActive(enabled);
    button->onClick.Add(this, &PanelQuitGameButton::OnClickQuit);
}

void PanelQuitGameButton::OnClickQuit()
{
    if (!buttonSound.empty())
        engine::SoundBank::PlaySoundAndForget(buttonSound, 1.0f);
    // At once when there is no delay.
    TaskUtils::DoAfterDelay(this, quitDelay, [this] { QuitApplication(); });
}

void PanelQuitGameButton::QuitApplication()
{
    // With true, Android accepts the request even when the activity is not the root of its task.
    engine::AndroidRuntime::MoveTaskToBack(true);
}

}  // namespace holms
