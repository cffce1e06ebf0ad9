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
    std::optional<Rect> safeArea;
    std::optional<std::vector<Resolution>> modes;
};

ScreenState& State()
{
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
    return State().width;
}

int Screen::GetHeight()
{
    return State().height;
}

void Screen::SetResolution(int width, int height)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a resolution of {0} x {1} is refused", width, height);
    State().width = width;
    State().height = height;
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a resolution of {0} x {1} is refused", width, height);
    State().width = width;
    State().height = height;
    State().fullScreen = fullScreen;
}

bool Screen::GetFullScreen()
{
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen)
{
    State().fullScreen = fullScreen;
}

ScreenOrientation Screen::GetOrientation()
{
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    const auto number = static_cast<int32_t>(orientation);
    ENGINE_FAIL_IF(number < 0 || number > static_cast<int32_t>(ScreenOrientation::AutoRotation), ,
                   "Screen: an orientation of {0} is refused", number);
    State().orientation = orientation;
}

int Screen::GetSystemWidth()
{
    return State().systemWidth;
}

int Screen::GetSystemHeight()
{
    return State().systemHeight;
}

Rect Screen::GetSafeArea()
{
    if (State().safeArea)
        return *State().safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(State().width), static_cast<float>(State().height));
}

void Screen::SetSafeArea(const Rect& area)
{
    State().safeArea = area;
}

void Screen::SetSystemResolution(int width, int height)
{
    ENGINE_FAIL_IF(width < 1 || height < 1, , "Screen: a native display size of {0} x {1} is refused", width,
                   height);
    State().systemWidth = width;
    State().systemHeight = height;
}

bool Screen::IsPortrait()
{
    return State().width < State().height;
}

bool Screen::IsOrientationLandscape()
{
    switch (State().orientation)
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
    return State().width > State().height;
}

float Screen::GetDpi()
{
    return State().dpi;
}

void Screen::SetDpi(float dpi)
{
    ENGINE_FAIL_IF(!std::isfinite(dpi) || dpi < 0.0f, , "Screen: a pixel density of {0} is refused", dpi);
    State().dpi = dpi;
}

int Screen::GetSleepTimeout()
{
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int value)
{
    ENGINE_FAIL_IF(value == 0 || value < SleepTimeout::SystemSetting, ,
                   "Screen: a sleep time-out of {0} is refused", value);
    State().sleepTimeout = value;
}

std::vector<Resolution> Screen::GetResolutions()
{
    const ScreenState& state = State();
    if (state.modes)
        return *state.modes;
    return {Resolution{state.systemWidth, state.systemHeight, 60}};
}

void Screen::SetResolutions(std::vector<Resolution> modes)
{
    State().modes = std::move(modes);
}

}  // namespace engine
