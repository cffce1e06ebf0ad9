#pragma once

#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/options/AddOptionsToggle.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// A cheat switch row: writes a static flag of another subsystem (false at every launch, never saved)
/// and shows it. Its subtitle names the key or shows the controller's button on the placeholder's side.
class AddOptionsCheatsToggle : public AddOptionsToggle
{
public:
    enum class Cheat : int32_t
    {
        BigHeadMode = 0,
        SpeedRunner = 1,
        HideTutorials = 2,
    };

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override { ListenToToggle(); }
    void OnDisable() override { StopListeningToToggle(); }
    /// The toggle row's widget, and the subtitle's key and its `buttonParam`.
    engine::Selectable* AddToMenu(engine::Transform* container) override;

    /// Shows the flag (and, for the speed runner, the key's name or `consoleSpace` in the subtitle).
    void ShowCheat();
    /// The controller icon stands on the side of the subtitle's placeholder, and only without a keyboard.
    void UpdateGameIcon();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("Enabled", Enabled);
        v("Disabled", Disabled);
        v("subTitle", subTitle);
        v("buttonParam", buttonParam);
        v("consoleSpace", consoleSpace);
        v("canvasParent", canvasParent);
        v("HideForPortrait", HideForPortrait);
        v("cheat", cheat);
    }

    int32_t Enabled = 0;
    int32_t Disabled = 1;
    LocalisedString subTitle;
    /// What the subtitle's "{0}" names with a keyboard, such as a key.
    std::string buttonParam;
    /// What it receives with a controller or touch.
    std::string consoleSpace;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
    /// Not read by this row.
    bool HideForPortrait = false;
    Cheat cheat = Cheat::BigHeadMode;

protected:
    void OnToggleChanged(int index) override;

private:
    bool FlagShownEnabled() const;

    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
    engine::Ref<LocalisedUIText> subtitleListenedTo;
};
ENUM_NAMES(AddOptionsCheatsToggle::Cheat, BigHeadMode, SpeedRunner, HideTutorials)

}  // namespace holms
