/*
 * Connects the graphics switch rows to the graphics-quality manager. Each row translates between
 * option indices and one manager property, and UpdateToggle brings the manager's state back to the
 * widget. The rows store no setting of their own, so a missing manager gives a fixed default on
 * reading and drops the write.
 */
#include "ui/options/AddOptionsGraphicsToggles.h"

#include "rendering/quality/GraphicsQualityManager.h"

namespace holms
{
namespace
{
GraphicsQualityManager* Manager()
{
    return GraphicsQualityManager::instance();
}
}  // namespace

void AddOptionsGraphicsToggle::OnEnable()
{
    if (ShowsWhenEnabled())
        UpdateToggle();
    // The current state is shown before the widget is listened to, so the row starts from the
    // manager's value and not from a choice.
    ListenToToggle();
    GraphicsQualityManager::OnQualityLevelChanged.Add(this, &AddOptionsGraphicsToggle::UpdateToggle);
}

void AddOptionsGraphicsToggle::OnDisable()
{
    // The panel's will-show subscription is not touched here; rows that have one keep it until
    // they are destroyed, so they are refreshed even while disabled.
    StopListeningToToggle();
    GraphicsQualityManager::OnQualityLevelChanged.Remove(this, &AddOptionsGraphicsToggle::UpdateToggle);
}

void AddOptionsGraphicsToggle::ListenToPanel(CanvasGroupShowHideAnimator* panel)
{
    if (!panel)
        return;
    panel->OnWillShow.Add(this, &AddOptionsGraphicsToggle::UpdateToggle);
    panelListenedTo.Reset(panel);
}

void AddOptionsGraphicsToggle::StopListeningToPanel()
{
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsGraphicsToggle::UpdateToggle);
    panelListenedTo.Reset();
}

// --- Quality level -----------------------------------------------------------------------------------

int AddOptionsQualityToggle::CurrentQuality() const
{
    GraphicsQualityManager* manager = Manager();
    if (!manager)
        return Low;
    switch (manager->GetGraphicsQuality())
    {
        case GraphicsQuality::Medium:
            return Medium;
        case GraphicsQuality::High:
            return High;
        default:
            return Low;
    }
}

void AddOptionsQualityToggle::CurrentQuality(int option)
{
    GraphicsQualityManager* manager = Manager();
    // Every level other than Medium and High reads as `Low`, so choosing `Low` at such a level
    // counts as no change and leaves it in place.
    if (!manager || option == CurrentQuality())
        return;
    // The option indices are serialised fields and not constants, so they are compared in turn
    // instead of in a switch. If two were equal, the earlier test would win.
    if (option == Low)
        manager->SetGraphicsQuality(GraphicsQuality::Low);
    else if (option == Medium)
        manager->SetGraphicsQuality(GraphicsQuality::Medium);
    else if (option == High)
        manager->SetGraphicsQuality(GraphicsQuality::High);
}

// --- Recommended -------------------------------------------------------------------------------------

bool AddOptionsRecommendedToggle::IsRecommended() const
{
    GraphicsQualityManager* manager = Manager();
    // Without a manager there can be no overrides, so the row shows recommended.
    return !manager || !manager->HasCustomSettings();
}

void AddOptionsRecommendedToggle::IsRecommended(bool value)
{
    if (GraphicsQualityManager* manager = Manager(); manager && value)
        manager->ResetCustomSettings();
}

// --- Shadows and reflections -------------------------------------------------------------------------

bool AddOptionsShadowsToggle::GetSwitch() const
{
    GraphicsQualityManager* manager = Manager();
    // Off without a manager. OnToggleChanged reads this again after SetSwitch, so a switch the
    // manager did not accept returns to its real state.
    return manager && manager->GetShadowsEnabled();
}

void AddOptionsShadowsToggle::SetSwitch(bool on)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetShadowsEnabled(on);
}

bool AddOptionsReflectionsToggle::ReflectionsEnabled() const
{
    GraphicsQualityManager* manager = Manager();
    return manager && manager->GetReflectionsEnabled();
}

void AddOptionsReflectionsToggle::ReflectionsEnabled(bool value)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetReflectionsEnabled(value);
}

// --- Frame rate --------------------------------------------------------------------------------------

bool AddOptionsFPSToggle::SixtyFPSEnabled() const
{
    GraphicsQualityManager* manager = Manager();
    return manager && manager->GetFrameLimitingOption() == FrameLimitingOption::FPS60;
}

void AddOptionsFPSToggle::SixtyFPSEnabled(bool value)
{
    GraphicsQualityManager* manager = Manager();
    // Only the frame limit is compared. Any limit but FPS60 reads as thirty, so choosing thirty
    // then writes neither the limit nor the vertical sync.
    if (!manager || value == SixtyFPSEnabled())
        return;
    manager->SetFrameLimitingOption(value ? FrameLimitingOption::FPS60 : FrameLimitingOption::FPS30);
    // Sync matches the limit: on a 60 Hz display, every second blank gives 60 / 2 = 30 frames.
    // UpdateToggle reads only the limit, which is already set by now.
    manager->SetVSync(value ? VSync::EveryVBlank : VSync::EverySecondVBlank);
}

}  // namespace holms
