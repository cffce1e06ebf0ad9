/*
 * Three option rows: display size, render scale and full screen. Each dropdown keeps a list of
 * values in the same order as the names it hands to `SetEntries`, so a chosen index leads straight
 * back to its value. The rows read the real state back instead of relying on their last selection:
 * the two display rows every frame, the scale row when the resolution or quality level changes.
 */
#include "ui/options/AddResolutionRows.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "foundation/behaviours/TaskUtils.h"
#include "platform/ResolutionManager.h"
#include "rendering/quality/GraphicsQualityManager.h"

namespace holms
{
namespace
{
bool Contains(const std::vector<ScreenResolution>& list, const ScreenResolution& size)
{
    return std::find(list.begin(), list.end(), size) != list.end();
}

int RoundHalfEven(float value)
{
    // In the default rounding mode ties go to the even number: 66.5 gives 66 and 67.5 gives 68.
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

// --- Display resolution ------------------------------------------------------------------------------

void AddResolutionDropDown::OnEnable()
{
    AddOptionsDropdown::OnEnable();
    ForceSelectionToCurrentResolution();
}

void AddResolutionDropDown::PopulateDropdown()
{
    screenResolutions.clear();
    resolutionNames.clear();
    // The current size goes in first, so a window that matches no display mode still has an entry
    // to select.
    screenResolutions.emplace_back(engine::Screen::GetWidth(), engine::Screen::GetHeight());
    for (const engine::Resolution& mode : engine::Screen::GetResolutions())
    {
        const ScreenResolution size(mode.width, mode.height);
        // Modes that share a width and height become one entry.
        if (!Contains(screenResolutions, size))
            screenResolutions.push_back(size);
    }
    for (const ScreenResolution& size : alwaysAvailableResolutions)
    {
        if (Contains(screenResolutions, size))
            continue;
        // A designer's size is offered only when it fits within a size the display offers.
        const bool fits = std::any_of(screenResolutions.begin(), screenResolutions.end(),
                                      [&](const ScreenResolution& listed)
                                      { return listed.width >= size.width && listed.height >= size.height; });
        // With 1920x1080 as the largest listed size, 1280x720 is added, but 2560x1080 is not
        // because it is too wide.
        if (screenResolutions.empty() || fits)
            screenResolutions.push_back(size);
    }
    // Only height is compared, and the stable sort keeps sizes of equal height in the order they
    // were found. The names are made after this step so that both lists line up.
    std::stable_sort(screenResolutions.begin(), screenResolutions.end(),
                     [](const ScreenResolution& a, const ScreenResolution& b)
                     { return a.height < b.height; });
    for (const ScreenResolution& size : screenResolutions)
        resolutionNames.push_back(size.ToString());
    SetEntries(resolutionNames);
    ForceSelectionToCurrentResolution();
}

void AddResolutionDropDown::HandleOnValueChanged(int selection)
{
    if (selection < 0 || selection >= static_cast<int>(screenResolutions.size()))
        return;
    const ScreenResolution& size = screenResolutions[static_cast<size_t>(selection)];
    // The row is not updated here; `Update` shows whatever size the display really has.
    engine::Screen::SetResolution(size.width, size.height, engine::Screen::GetFullScreen());
}

void AddResolutionDropDown::ForceSelectionToCurrentResolution()
{
    const ScreenResolution current(engine::Screen::GetWidth(), engine::Screen::GetHeight());
    const auto found = std::find(screenResolutions.begin(), screenResolutions.end(), current);
    if (found == screenResolutions.end())
        return;
    const int index = static_cast<int>(found - screenResolutions.begin());
    // This runs every frame, so the widget is written only when its value differs.
    if (const engine::Dropdown* widget = Widget(); widget && widget->GetValue() != index)
        ForceSelection(index);
}

// --- Resolution scale --------------------------------------------------------------------------------

void AddResolutionScaleDropDown::OnEnable()
{
    AddOptionsDropdown::OnEnable();
    ForceSelectionToCurrentResolution();
    // The step can change outside this row, so both events bring the shown entry up to date.
    ResolutionManager::OnResolutionChanged.Add(
        this, &AddResolutionScaleDropDown::ForceSelectionToCurrentResolution);
    GraphicsQualityManager::OnQualityLevelChanged.Add(
        this, &AddResolutionScaleDropDown::ForceSelectionToCurrentResolution);
}

void AddResolutionScaleDropDown::OnDisable()
{
    AddOptionsDropdown::OnDisable();
    ResolutionManager::OnResolutionChanged.Remove(
        this, &AddResolutionScaleDropDown::ForceSelectionToCurrentResolution);
    GraphicsQualityManager::OnQualityLevelChanged.Remove(
        this, &AddResolutionScaleDropDown::ForceSelectionToCurrentResolution);
}

void AddResolutionScaleDropDown::PopulateDropdown()
{
    GraphicsQualityManager::ScreenRes::InitDefaults();
    resolutionNames.clear();
    resolutionOptions.clear();
    for (FixedResScaling step : ScreenResolutions)
    {
        if (!GraphicsQualityManager::ScreenRes::IsResolutionSupported(step))
            continue;
        // Skipped steps shift the entries: if 1440p is unsupported and 1152p is supported, entry 0
        // is 1152p. Selections must therefore be looked up here and not in `ScreenResolutions`.
        resolutionOptions.push_back(step);
        resolutionNames.push_back(ToString(step));
    }
    SetEntries(resolutionNames);
    ForceSelectionToCurrentResolution();
}

std::string AddResolutionScaleDropDown::ToString(FixedResScaling step) const
{
    using ScreenRes = GraphicsQualityManager::ScreenRes;
    // Called here as well, so the text does not depend on `PopulateDropdown` having run.
    ScreenRes::InitDefaults();
    const int shortEdge = ScreenRes::NativeScreenShortEdge();
    const int longEdge = ScreenRes::NativeScreenLongEdge();
    // A factor of the native size. For a 1440 by 2560 screen and a factor of 0.75, the text gets
    // 75, 1920 and 1080, long edge first.
    const float x = ScreenRes::ScaleResolutionForAndroid(shortEdge, step);
    return engine::Format(formatString, RoundHalfEven(x * 100.0f),
                          RoundHalfEven(static_cast<float>(longEdge) * x),
                          RoundHalfEven(static_cast<float>(shortEdge) * x));
}

void AddResolutionScaleDropDown::ForceSelectionToCurrentResolution()
{
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    if (!manager)
        return;
    const auto found =
        std::find(resolutionOptions.begin(), resolutionOptions.end(), manager->GetScreenResolutionScaling());
    // A step that is not listed selects -1, where the display size row would keep its old entry.
    ForceSelection(found == resolutionOptions.end() ? -1
                                                    : static_cast<int>(found - resolutionOptions.begin()));
}

void AddResolutionScaleDropDown::HandleOnValueChanged(int selection)
{
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    // The -1 used for an unlisted step must never reach the lookup below.
    if (!manager || selection < 0 || selection >= static_cast<int>(resolutionOptions.size()))
        return;
    manager->SetScreenResolutionScaling(resolutionOptions[static_cast<size_t>(selection)]);
    // Canvases are rebuilt one frame later, once the new scale has had a frame to take effect.
    TaskUtils::DoInXFrames(this, 1, [] { engine::Canvas::ForceUpdateCanvases(); });
}

// --- Full screen -------------------------------------------------------------------------------------

void AddOptionsFullscreenToggle::OnEnable()
{
    // The state is shown before listening starts, so this first write cannot reach
    // `OnToggleChanged`.
    ShowOption(IsFullscreen() ? Enabled : Disabled);
    ListenToToggle();
}

void AddOptionsFullscreenToggle::Update()
{
    // Corrects the toggle when full screen was changed elsewhere or a request was not carried out,
    // and leaves it alone while both agree.
    if ((ShownOption() == Enabled) != IsFullscreen())
        ShowOption(IsFullscreen() ? Enabled : Disabled);
}

bool AddOptionsFullscreenToggle::IsFullscreen() const
{
    return engine::Screen::GetFullScreen();
}

void AddOptionsFullscreenToggle::IsFullscreen(bool value)
{
    // Avoids asking for a resolution change when the toggle reports the state the display already
    // has.
    if (value == IsFullscreen())
        return;
    engine::Screen::SetResolution(engine::Screen::GetWidth(), engine::Screen::GetHeight(), value);
}

int AddOptionsFullscreenToggle::ShownOption() const
{
    const MenuToggle* made = toggle.Get();
    // With no widget, -1 matches neither default index, and `ShowOption` then does nothing.
    return made ? made->selected : -1;
}

}  // namespace holms
