#pragma once

namespace engine
{
/// Values of the screen's sleep time-out besides a number of seconds.
struct SleepTimeout
{
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// The device's screen: size in pixels, pixel density and the sleep time-out. Set by the app or a test
/// (a phone turned on its side is a new resolution); back to the defaults at `Engine::Reset`.
class Screen
{
public:
    static int GetWidth();
    static int GetHeight();
    /// Both at least 1; other sizes are refused with a logged error.
    static void SetResolution(int width, int height);
    /// Narrower than high.
    static bool IsPortrait();

    /// Pixels per inch; 0 when the device does not tell (callers must allow for it).
    static float GetDpi();
    /// 0 or more and finite; other values are refused with a logged error.
    static void SetDpi(float dpi);

    /// Seconds of inactivity before the screen dims, or `SleepTimeout::NeverSleep` /
    /// `SleepTimeout::SystemSetting` (the default).
    static int GetSleepTimeout();
    /// A positive number of seconds or one of the two `SleepTimeout` values.
    static void SetSleepTimeout(int value);

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 440.0f;
};

}  // namespace engine
