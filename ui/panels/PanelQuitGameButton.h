#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimePlatformNames.h"

namespace engine
{
class Button;
}

namespace holms
{
class CanvasGroupShowHideAnimator;
class ShowHideCanvasManager;

/// The quit button: shown only on the platforms listed; a click sends the game to the background after
/// `quitDelay` seconds. The process is not ended and nothing is saved here.
class PanelQuitGameButton : public engine::Behaviour
{
public:
    void Start() override;

    /// Sends the app to the background (`moveTaskToBack(true)` on the current activity).
    void QuitApplication();

    template <class V>
    void Fields(V& v)
    {
        v("canvasManager", canvasManager);
        v("thisPanel", thisPanel);
        v("quitButton", quitButton);
        v("buttonSound", buttonSound);
        v("quitDelay", quitDelay);
        v("enabledForPlatforms", enabledForPlatforms);
    }

    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> thisPanel;
    engine::Ref<engine::Button> quitButton;
    std::string buttonSound;
    /// Seconds.
    float quitDelay = 0.0f;
    std::vector<engine::RuntimePlatform> enabledForPlatforms{
        engine::RuntimePlatform::OSXPlayer, engine::RuntimePlatform::WindowsPlayer,
        engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android};

private:
    void OnClickQuit();
};

}  // namespace holms
