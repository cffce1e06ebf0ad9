/*
 * Rows that send the player out of the game to a web page or an app, and a component that picks
 * which of those rows show. A click on a row with a supported app address opens the app and queues
 * the web page as a fallback; a focus or pause event that arrives first cancels it. The shared
 * `lastPressedButtonBeforePause` tells the pause handler which row to switch off and bring back.
 * The priority component sorts its rows by whether their app can open, then shows the first few on
 * each will-show or resolution change.
 */
#include "ui/options/AddOptionsLinkButton.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "foundation/behaviours/TaskUtils.h"
#include "platform/DeviceUtils.h"
#include "platform/ResolutionManager.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
namespace
{
bool OnAndroid()
{
    return engine::Application::GetPlatform() == engine::RuntimePlatform::Android;
}

bool ScreenIsPortrait()
{
    // Strictly narrower than tall, so a square screen counts as landscape.
    return engine::Screen::GetWidth() < engine::Screen::GetHeight();
}

MenuButtonSubtitle* SubtitleOf(const engine::Ref<MenuButton>& made)
{
    return dynamic_cast<MenuButtonSubtitle*>(made.Get());
}
}  // namespace

void AddOptionsLinkButton::OnEnable()
{
    ResolutionManager::OnResolutionChanged.Add(this, &AddOptionsLinkButton::ApplyPortraitRule);
    SetButtonInteractable(!link.empty());
    lastPressedButtonBeforePause.Reset();
    AddOptionsButton::OnEnable();
    ApplyPortraitRule();
}

void AddOptionsLinkButton::OnDisable()
{
    ResolutionManager::OnResolutionChanged.Remove(this, &AddOptionsLinkButton::ApplyPortraitRule);
    // A queued call left running could open a page after the row has gone.
    ClearButtonQueue();
    AddOptionsButton::OnDisable();
}

engine::Selectable* AddOptionsLinkButton::AddToMenu(engine::Transform* container)
{
    engine::Selectable* made = AddOptionsButton::AddToMenu(container);
    // Only a MenuButtonSubtitle has a sublabel and an icon; any other button keeps just what the
    // base class gave it.
    if (MenuButtonSubtitle* row = SubtitleOf(button))
    {
        SetLabel(row->sublabel.Get(), subTitle);
        if (engine::Image* picture = row->icon.Get())
            picture->SetSprite(icon.Get());
    }
    return made;
}

void AddOptionsLinkButton::ApplyPortraitRule()
{
    // Without the flag the active state is never touched here. With it the state is written both
    // ways: 1080x1920 hides the row, 1920x1080 shows it again.
    if (!disableInPortrait)
        return;
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(!ScreenIsPortrait());
}

void AddOptionsLinkButton::SetButtonInteractable(bool value)
{
    if (MenuButton* row = button.Get(); row && row->button())
        row->button()->SetInteractable(value);
}

bool AddOptionsLinkButton::IsLinkSupported(const std::string& address)
{
    return !address.empty() && DeviceUtils::CanOpenURL(address);
}

void AddOptionsLinkButton::OpenURL(const std::string& address)
{
    if (address.empty())
        return;
    // Recorded before the platform is asked, so that a pause caused by opening the address already
    // finds this row.
    DisableMeUntilLater();
    engine::Application::OpenURL(address);
}

void AddOptionsLinkButton::QueueButtonOpening(float delay, std::function<void()> call)
{
    ClearButtonQueue();
    queuedFuncRoutine = StartRoutine(TaskUtils::ExecuteAfterDelay(delay,
                                                                  [this, call = std::move(call)]
                                                                  {
                                                                      // The routine dies with this row, so
                                                                      // `this` is alive whenever the call
                                                                      // runs.
                                                                      queuedFuncRoutine = {};
                                                                      // The handle was emptied first, so the call may
                                                                      // queue another one without stopping the routine it
                                                                      // is running in.
                                                                      if (call)
                                                                          call();
                                                                  }));
}

void AddOptionsLinkButton::ClearButtonQueue()
{
    if (queuedFuncRoutine)
        StopRoutine(queuedFuncRoutine);
    // Emptied even after a stop, which makes repeated clears harmless.
    queuedFuncRoutine = {};
}

// Unlike `OpenURL`, this does not record the row, so a pause that follows leaves its button
// interactable. `onFail` is dropped if the queue is cleared before the delay ends.
void AddOptionsLinkButton::TryOpenLink(const std::string& address, std::function<void()> onFail)
{
    engine::Application::OpenURL(address);
    QueueButtonOpening(onClickDelayForCallback, std::move(onFail));
}

void AddOptionsLinkButton::DisableMeUntilLater()
{
    // Only marks the row. The button is switched off later, when the pause event arrives.
    lastPressedButtonBeforePause.Reset(this);
}

void AddOptionsLinkButton::OnClickButton()
{
    // A second click drops the first click's fallback, so the page cannot open twice from one
    // queue.
    ClearButtonQueue();
    if (!IsLinkSupported(deepLink))
    {
        OpenURL(link);
        return;
    }
    DisableMeUntilLater();
    engine::Application::OpenURL(deepLink);
    // No result of opening the app is read; still being in the foreground after the delay is taken
    // as failure. With 0.15 seconds, a focus event at 0.1 cancels the web page, while no event
    // lets it open.
    QueueButtonOpening(onClickDelayForCallback, [this] { OpenURL(link); });
}

void AddOptionsLinkButton::OnApplicationFocus(bool)
{
    // Gaining focus cancels the queue as well as losing it.
    ClearButtonQueue();
}

void AddOptionsLinkButton::OnApplicationPause(bool paused)
{
    ClearButtonQueue();
    // The reference is shared, so only the row that sent the player out goes on from here.
    if (lastPressedButtonBeforePause.Get() != this)
        return;
    if (paused)
    {
        SetButtonInteractable(false);
        return;
    }
    // A row that is inactive on resume skips this; its next `OnEnable` sets the button from
    // `link`.
    if (IsActiveAndEnabled())
        TaskUtils::DoInXFrames(this, 2, [this] { SetButtonInteractable(true); });
    // Forgotten after one resume, so a later pause unrelated to a link does not switch this button
    // off.
    lastPressedButtonBeforePause.Reset();
}

void AddOptionsLinkButtonLocalised::OnEnable()
{
    AddOptionsLinkButton::OnEnable();
    Localisation::OnLanguageDidChange.Add(this, &AddOptionsLinkButtonLocalised::OnLanguageDidChange);
    // Catches up with a language change that happened while the row was disabled and not
    // subscribed.
    UpdateImage();
}

void AddOptionsLinkButtonLocalised::OnDisable()
{
    AddOptionsLinkButton::OnDisable();
    Localisation::OnLanguageDidChange.Remove(this, &AddOptionsLinkButtonLocalised::OnLanguageDidChange);
}

void AddOptionsLinkButtonLocalised::UpdateImage()
{
    SetIcon(localisedImage.GetSprite(Localisation::GetCurrentLanguage()));
}

void AddOptionsLinkButtonLocalised::OnLanguageDidChange(GameLanguage language)
{
    SetIcon(localisedImage.GetSprite(language));
}

void AddOptionsLinkButtonLocalised::SetIcon(engine::Sprite* picture)
{
    MenuButtonSubtitle* row = SubtitleOf(button);
    if (!row)
        return;
    // The subtitle is localised too, so it has to be written again along with the picture.
    SetLabel(row->sublabel.Get(), subTitle);
    if (engine::Image* image = row->icon.Get())
        image->SetSprite(picture);
}

bool UIOptionsLinkButtonPriority::OptionsData::CanDeepLink()
{
    if (!_canOpen)
    {
        const AddOptionsLinkButton* row = button.Get();
        // An entry without a row asks with an empty address, and that answer is remembered like
        // the others.
        _canOpen = DeviceUtils::CanOpenURL(row ? row->deepLink : std::string());
    }
    return *_canOpen;
}

void UIOptionsLinkButtonPriority::Start()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        panel->OnWillShow.Add(this, &UIOptionsLinkButtonPriority::Refresh);
        // Remembers the panel actually subscribed to, so `OnDestroy` leaves the right one even if
        // `canvasParent` has changed.
        panelListenedTo.Reset(panel);
    }
    ResolutionManager::OnResolutionChanged.Add(this, &UIOptionsLinkButtonPriority::Refresh);
    started = true;
    if (!OnAndroid())
        return;
    for (const engine::Ref<AddOptionsLinkButton>& entry : hideOnAndroid)
    {
        if (const AddOptionsLinkButton* row = entry.Get())
        {
            if (engine::GameObject* object = row->ButtonObject())
                object->SetActive(false);
        }
    }
}

void UIOptionsLinkButtonPriority::OnDestroy()
{
    if (!started)
        return;
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &UIOptionsLinkButtonPriority::Refresh);
    ResolutionManager::OnResolutionChanged.Remove(this, &UIOptionsLinkButtonPriority::Refresh);
}

int UIOptionsLinkButtonPriority::VisibleCount() const
{
    // With the default counts of 2 and 3 this gives 3 in both orientations.
    if (OnAndroid() && !hideOnAndroid.empty())
        return std::max(landscapeCount, portraitCount);
    return ScreenIsPortrait() ? portraitCount : landscapeCount;
}

const std::vector<int>& UIOptionsLinkButtonPriority::GetPriorityList()
{
    // The returned reference is to this member, so the next call overwrites the list a caller
    // still holds.
    indexesToShow.clear();
    for (int pass = 0; pass < 2; ++pass)
    {
        // The first pass takes rows whose app opens, the second the rest. Answers of no, yes, no,
        // yes give 1, 3, 0, 2.
        const bool wantDeepLink = pass == 0;
        for (size_t i = 0; i < options.size(); ++i)
        {
            if (options[i].CanDeepLink() == wantDeepLink)
                indexesToShow.push_back(static_cast<int>(i));
        }
    }
    return indexesToShow;
}

void UIOptionsLinkButtonPriority::UpdateVisible(int n)
{
    const std::vector<int>& order = GetPriorityList();
    for (size_t k = 0; k < order.size(); ++k)
    {
        const AddOptionsLinkButton* row = options[static_cast<size_t>(order[k])].button.Get();
        engine::GameObject* object = row ? row->ButtonObject() : nullptr;
        // `k` is the place in the priority order, not in `options`: for the order 1, 3, 0, 2 and
        // `n` of 2, rows 1 and 3 show. An entry with no object still uses up its place.
        if (object)
            object->SetActive(static_cast<int>(k) < n);
    }
    // Has to follow the loop, since navigation depends on which rows are now active.
    if (PanelSelectionSFX* navigation = selectionNav.Get())
        navigation->ForceFixNavigation();
}

void UIOptionsLinkButtonPriority::Refresh()
{
    UpdateVisible(VisibleCount());
}

}  // namespace holms
