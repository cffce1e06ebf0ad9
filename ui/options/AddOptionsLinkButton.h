#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "platform/GameLanguage.h"
#include "ui/localisation/LocalisedImageData.h"
#include "ui/options/AddOptionsButton.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/PanelSelectionSFX.h"

namespace holms
{
/// A row that opens a web page, or the matching app first when an app address is given: the web page
/// follows after `onClickDelayForCallback` unless the game lost focus or paused in between (the app
/// opened). The button that sent the player out comes back two frames after the game resumes.
class AddOptionsLinkButton : public AddOptionsButton
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    void OnClickButton() override;

    /// Not empty, and the platform can open it.
    static bool IsLinkSupported(const std::string& address);
    /// Nothing for an empty address; otherwise remembers this row as the one that left the game and asks
    /// the platform to open the address.
    void OpenURL(const std::string& address);
    /// Replaces the queued call with `call`, made `delay` seconds (scaled frame time) from now.
    void QueueButtonOpening(float delay, std::function<void()> call);
    void ClearButtonQueue();
    /// Asks the platform to open the address, and queues `onFail` after `onClickDelayForCallback`.
    void TryOpenLink(const std::string& address, std::function<void()> onFail);
    void DisableMeUntilLater();
    bool HasQueuedCall() const { return queuedFuncRoutine.IsRunning(); }

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("link", link);
        v("subTitle", subTitle);
        v("icon", icon);
        v("disableInPortrait", disableInPortrait);
        v("deepLink", deepLink);
        v("onClickDelayForCallback", onClickDelayForCallback);
    }

    std::string link;
    LocalisedString subTitle;
    engine::Ref<engine::Sprite> icon;
    bool disableInPortrait = false;
    std::string deepLink;
    float onClickDelayForCallback = 0.15f;
    engine::RoutineHandle queuedFuncRoutine;

    /// The link row that last sent the player out of the game, shared by all link rows; none once any
    /// link row is enabled.
    static inline engine::Ref<AddOptionsLinkButton> lastPressedButtonBeforePause;

private:
    void ApplyPortraitRule();
    void SetButtonInteractable(bool value);
};

/// A link row whose icon is a picture per language, changed with the language.
class AddOptionsLinkButtonLocalised : public AddOptionsLinkButton
{
public:
    AddOptionsLinkButtonLocalised() { onClickDelayForCallback = 0.15f; }

    void OnEnable() override;
    void OnDisable() override;
    void UpdateImage();
    /// Writes the subtitle again and shows `picture` as the icon.
    void SetIcon(engine::Sprite* picture);

    template <class V>
    void Fields(V& v)
    {
        AddOptionsLinkButton::Fields(v);
        v("localisedImage", localisedImage);
    }

    LocalisedImageData localisedImage;

private:
    void OnLanguageDidChange(GameLanguage language);
};

/// Decides which link rows of a panel show: as many as the orientation allows, those whose app can be
/// opened first.
class UIOptionsLinkButtonPriority : public engine::Behaviour
{
public:
    struct OptionsData
    {
        template <class V>
        void Fields(V& v)
        {
            v("button", button);
        }

        /// The platform can open the row's app address; asked once, then remembered.
        bool CanDeepLink();

        engine::Ref<AddOptionsLinkButton> button;
        std::optional<bool> _canOpen;
    };

    void Start() override;
    void OnDestroy() override;

    /// How many links show: on Android with rows to hide there, the larger count; otherwise the count of
    /// the current orientation.
    int VisibleCount() const;
    /// Indexes into `options`: those that can open their app first, each group in array order.
    const std::vector<int>& GetPriorityList();
    /// Shows the first `n` links of the priority list and hides the rest, then rebuilds the panel's
    /// navigation.
    void UpdateVisible(int n);

    template <class V>
    void Fields(V& v)
    {
        v("canvasParent", canvasParent);
        v("selectionNav", selectionNav);
        v("options", options);
        v("hideOnAndroid", hideOnAndroid);
        v("landscapeCount", landscapeCount);
        v("portraitCount", portraitCount);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
    engine::Ref<PanelSelectionSFX> selectionNav;
    std::vector<OptionsData> options;
    std::vector<engine::Ref<AddOptionsLinkButton>> hideOnAndroid;
    int32_t landscapeCount = 2;
    int32_t portraitCount = 3;
    std::vector<int> indexesToShow;

private:
    void Refresh();

    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
    bool started = false;
};

}  // namespace holms
