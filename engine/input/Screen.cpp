/*
 * Keeps the values that describe the display in one process-wide state and answers every query
 * from it, without asking a device. Where a setter checks its arguments, it does so before
 * writing, so a refused call leaves the state as it was. Render size, native size and orientation
 * are stored independently: setting one does not update the others. The safe area, the mode list
 * and the landscape test fall back to a stored size when nothing more specific is known.
 */
#include "engine/input/Screen.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
struct ScreenState
{
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int systemWidth = Screen::kDefaultWidth;
    int systemHeight = Screen::kDefaultHeight;
    // Empty until an area is set, and until then the safe area follows each resize. A stored area
    // stays as given when the resolution changes.
    std::optional<Rect> safeArea;
    // No value and an empty list differ: a list set as empty is returned empty, without the
    // native-size fallback.
    std::optional<std::vector<Resolution>> modes;
};

ScreenState& GetScreenState()
{
    // The first caller creates the state and registers its reset hook, once. The hook assigns
    // fresh defaults in place, so references to the state stay valid across a reset.
    static ScreenState* state = []
    {
        auto* created = new ScreenState;
        Engine::AddResetHook([created] { *created = ScreenState(); });
        return created;
    }();
    return *state;
}
}  // namespace

int Screen::GetWidth()
{
    return GetScreenState().width;
}

int Screen::GetHeight()
{
    return GetScreenState().height;
}

void Screen::SetResolution(int width, int height)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a resolution of {0} x {1} is refused", width, height);
    GetScreenState().width = width;
    GetScreenState().height = height;
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a resolution of {0} x {1} is refused", width, height);
    GetScreenState().width = width;
    GetScreenState().height = height;
    GetScreenState().fullScreen = fullScreen;
}

bool Screen::GetFullScreen()
{
    return GetScreenState().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen)
{
    GetScreenState().fullScreen = fullScreen;
}

ScreenOrientation Screen::GetOrientation()
{
    return GetScreenState().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    // The enumeration's underlying type can hold any `int32_t`, so a cast value may name no
    // orientation: 0 to 5 pass, -1 and 6 do not.
    const auto number = static_cast<int32_t>(orientation);
    ENGINE_FAIL_IF(number < 0 || number > static_cast<int32_t>(ScreenOrientation::AutoRotation), ,
                   "Screen: an orientation of {0} is refused", number);
    GetScreenState().orientation = orientation;
}

int Screen::GetSystemWidth()
{
    return GetScreenState().systemWidth;
}

int Screen::GetSystemHeight()
{
    return GetScreenState().systemHeight;
}

Rect Screen::GetSafeArea()
{
    if (GetScreenState().safeArea)
        return *GetScreenState().safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(GetScreenState().width), static_cast<float>(GetScreenState().height));
}

void Screen::SetSafeArea(const Rect& area)
{
    GetScreenState().safeArea = area;
}

void Screen::SetSystemResolution(int width, int height)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a native display size of {0} x {1} is refused", width,
                   height);
    GetScreenState().systemWidth = width;
    GetScreenState().systemHeight = height;
}

bool Screen::IsPortrait()
{
    return GetScreenState().width < GetScreenState().height;
}

bool Screen::IsOrientationLandscape()
{
    // A reported `LandscapeLeft` at 1080 x 1920 gives true here while `IsPortrait` is true as
    // well.
    switch (GetScreenState().orientation)
    {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            return false;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            return true;
        case ScreenOrientation::Unknown:
        case ScreenOrientation::AutoRotation:
            break;
    }
    // A square size counts as neither landscape nor portrait.
    return GetScreenState().width > GetScreenState().height;
}

float Screen::GetDpi()
{
    return GetScreenState().dpi;
}

void Screen::SetDpi(float dpi)
{
    // NaN compares false with everything, so `dpi < 0.0f` alone would let it through.
    ENGINE_FAIL_IF(!std::isfinite(dpi) || dpi < 0.0f, , "Screen: a pixel density of {0} is refused", dpi);
    GetScreenState().dpi = dpi;
}

int Screen::GetSleepTimeout()
{
    return GetScreenState().sleepTimeout;
}

void Screen::SetSleepTimeout(int value)
{
    // -1 and -2 pass as the named values; 0 and -3 are refused.
    ENGINE_FAIL_IF(value == 0 || value < SleepTimeout::SystemSetting, ,
                   "Screen: a sleep time-out of {0} is refused", value);
    GetScreenState().sleepTimeout = value;
}

std::vector<Resolution> Screen::GetResolutions()
{
    const ScreenState& state = GetScreenState();
    if (state.modes)
        return *state.modes;
    return {Resolution{state.systemWidth, state.systemHeight, 60}};
}

void Screen::SetResolutions(std::vector<Resolution> modes)
{
    GetScreenState().modes = std::move(modes);
}

}  // namespace engine
