#include "engine/input/Screen.h"

#include <cmath>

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

bool Screen::IsPortrait()
{
    return State().width < State().height;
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

}  // namespace engine
