/*
 * Connects dropdown rows to the graphics-quality manager, which holds the real values; the rows
 * only display and forward them. A choice travels through HandleOnValueChanged to the manager, and
 * the row then reads the manager again to decide what to show. The simple rows use the entry index
 * directly as the enum value. The device preset row instead builds its entries from the manager's
 * tier list and must convert between entry and tier while the custom entry is present.
 */
#include "ui/options/AddOptionsGraphicsDropdowns.h"

#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "foundation/behaviours/TaskUtils.h"
#include "rendering/quality/GraphicsQualityManager.h"

namespace holms
{
namespace
{
GraphicsQualityManager* Manager()
{
    return GraphicsQualityManager::instance();
}

int Number(auto value)
{
    // Turns an enum value into the dropdown index with the same number, which is why the entries
    // must keep the enum's order.
    return static_cast<int>(value);
}

void RebuildCanvasesNextFrame(engine::Behaviour* row)
{
    // Runs one frame later, after the value-changed callback that asked for it has returned.
    TaskUtils::DoInXFrames(row, 1, [] { engine::Canvas::ForceUpdateCanvases(); });
}
}  // namespace

// --- Setting dropdowns -------------------------------------------------------------------------------

void AddOptionsGraphicsSettingDropdown::Awake()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        panel->OnWillShow.Add(this, &AddOptionsGraphicsSettingDropdown::ShowSetting);
        panelListenedTo.Reset(panel);
    }
}

void AddOptionsGraphicsSettingDropdown::OnDestroy()
{
    // Unsubscribes from the panel recorded in Awake, since `canvasParent` is a public field and
    // may point elsewhere by now.
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsGraphicsSettingDropdown::ShowSetting);
    panelListenedTo.Reset();
}

void AddOptionsGraphicsSettingDropdown::OnEnable()
{
    // The base fills the entries and keeps the index already shown. The manager's value is not
    // read here; that waits for the panel's will-show or a change event.
    AddOptionsDropdown::OnEnable();
    if (FollowsManager())
        GraphicsQualityManager::OnQualityLevelChanged.Add(this,
                                                          &AddOptionsGraphicsSettingDropdown::ShowSetting);
}

void AddOptionsGraphicsSettingDropdown::OnDisable()
{
    AddOptionsDropdown::OnDisable();
    GraphicsQualityManager::OnQualityLevelChanged.Remove(this,
                                                         &AddOptionsGraphicsSettingDropdown::ShowSetting);
}

void AddOptionsGraphicsSettingDropdown::ShowSetting()
{
    ForceSelection(ReadSetting());
}

void AddOptionsGraphicsSettingDropdown::HandleOnValueChanged(int selection)
{
    WriteSetting(selection);
    // Reads the value back instead of trusting the selection, so if the manager keeps a different
    // value the row returns to that one.
    ShowSetting();
}

int AddOptionsQualityDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetGraphicsQuality()) : 0;
}

void AddOptionsQualityDropdown::WriteSetting(int value)
{
    // The index is cast without a range check, so the dropdown must not have more entries than the
    // enum has values. The same holds for the other setting rows.
    if (GraphicsQualityManager* manager = Manager())
        manager->SetGraphicsQuality(static_cast<GraphicsQuality>(value));
}

int AddOptionsShadowQualityDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetShadowLevel()) : 0;
}

void AddOptionsShadowQualityDropdown::WriteSetting(int value)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetShadowLevel(static_cast<ShadowLevel>(value));
}

int AddOptionsAntiAliasingDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetAntiAliasing()) : 0;
}

void AddOptionsAntiAliasingDropdown::WriteSetting(int value)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetAntiAliasing(static_cast<AntiAliasing>(value));
}

int AddOptionsAnisotropicFilteringDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetAnisotropicFiltering()) : 0;
}

void AddOptionsAnisotropicFilteringDropdown::WriteSetting(int value)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetAnisotropicFiltering(static_cast<AnisotropicFilteringQuality>(value));
}

int AddOptionsFrameLimitDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetFrameLimitingOption()) : 0;
}

void AddOptionsFrameLimitDropdown::WriteSetting(int value)
{
    if (GraphicsQualityManager* manager = Manager())
        manager->SetFrameLimitingOption(static_cast<FrameLimitingOption>(value));
}

int AddOptionVsyncDropdown::ReadSetting() const
{
    GraphicsQualityManager* manager = Manager();
    return manager ? Number(manager->GetVSync()) : 0;
}

void AddOptionVsyncDropdown::WriteSetting(int value)
{
    // When this write is ignored, the read-back in HandleOnValueChanged puts the row back on the
    // mode the manager reports.
    if (GraphicsQualityManager* manager = Manager())
        manager->SetVSync(static_cast<VSync>(value));
}

// --- Device preset -----------------------------------------------------------------------------------

void AddOptionsAndroidQualityDropdown::Awake()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        panel->OnWillShow.Add(this, &AddOptionsAndroidQualityDropdown::ForceUpdateSelection);
        panelListenedTo.Reset(panel);
    }
    // Subscribed from Awake to OnDestroy, unlike the setting rows, which follow the manager only
    // while enabled. A disabled preset row therefore keeps its selection and custom entry current
    // too.
    GraphicsQualityManager::OnQualityLevelChanged.Add(
        this, &AddOptionsAndroidQualityDropdown::ForceUpdateSelection);
    listening = true;
}

void AddOptionsAndroidQualityDropdown::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsAndroidQualityDropdown::ForceUpdateSelection);
    panelListenedTo.Reset();
    if (listening)
        GraphicsQualityManager::OnQualityLevelChanged.Remove(
            this, &AddOptionsAndroidQualityDropdown::ForceUpdateSelection);
    listening = false;
}

void AddOptionsAndroidQualityDropdown::PopulateDropdown()
{
    resolutionNames.clear();
    GraphicsQualityManager* manager = Manager();
    if (!manager)
    {
        // Without a manager there are no tiers to offer, so the dropdown is emptied.
        SetEntries(resolutionNames);
        return;
    }
    const int recommended = manager->AndroidGetDefaultQualityIndex();
    // The custom entry has to come first: IsShowingCustomOption tells only that it exists, and the
    // index arithmetic elsewhere assumes it sits at 0.
    if (manager->HasCustomSettings())
        resolutionNames.push_back(custom.ToString());
    for (size_t i = 0; i < manager->androidQualitySettings.size(); ++i)
    {
        const std::string name = LocalisedString(manager->androidQualitySettings[i].name).ToString();
        // Compares the tier number and not the position in the list, so a custom entry in front
        // does not move the recommended mark.
        resolutionNames.push_back(static_cast<int>(i) == recommended
                                      ? engine::Format(reccommendedFormatStr.ToString(), name)
                                      : name);
    }
    // The entries must be in the widget before the selection is updated, because
    // ForceUpdateSelection judges the custom entry by the widget's entry count. In the reverse
    // order it would see the old count and could refill again.
    SetEntries(resolutionNames);
    ForceUpdateSelection();
}

bool AddOptionsAndroidQualityDropdown::IsShowingCustomOption() const
{
    const engine::Dropdown* widget = Widget();
    GraphicsQualityManager* manager = Manager();
    if (!widget || !manager)
        return false;
    // With four tiers, five entries mean the custom one is showing and four mean it is not. The
    // answer is meaningful only once PopulateDropdown has filled the widget.
    return widget->GetOptions().size() != manager->androidQualitySettings.size();
}

void AddOptionsAndroidQualityDropdown::SetShowingCustomOption(bool showing)
{
    if (IsShowingCustomOption() != showing)
        PopulateDropdown();
}

void AddOptionsAndroidQualityDropdown::ForceUpdateSelection()
{
    GraphicsQualityManager* manager = Manager();
    if (!manager || !Widget())
        return;
    if (IsShowingCustomOption() != manager->HasCustomSettings())
    {
        // The refill ends in this step again, with the entries matching.
        PopulateDropdown();
        return;
    }
    // Past the check above, a showing custom entry means overrides exist, so entry 0 is right.
    // Without it, entries and tiers have the same numbers and need no offset.
    ForceSelection(IsShowingCustomOption() ? 0 : manager->GetAndroidQualityIndex());
}

void AddOptionsAndroidQualityDropdown::HandleOnValueChanged(int selection)
{
    // With the custom entry showing, entry 3 is tier 2 and entry 0 becomes -1, which is ignored
    // below because choosing custom names no tier. Without it, entry 3 is tier 3.
    const int tier = IsShowingCustomOption() ? selection - 1 : selection;
    GraphicsQualityManager* manager = Manager();
    if (tier < 0 || !manager)
        return;
    manager->SetAndroidQualityIndex(tier);
    RebuildCanvasesNextFrame(this);
    // If setting the tier ended the overrides, this refill drops the custom entry and tier 2 moves
    // from entry 3 to entry 2.
    ForceUpdateSelection();
}

}  // namespace holms
