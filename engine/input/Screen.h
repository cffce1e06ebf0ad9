#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Rect.h"

namespace engine
{
/// The orientation the device reports for its screen. `Unknown` and `AutoRotation` say nothing about
/// which way up it is.
enum class ScreenOrientation : int32_t
{
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};
ENUM_NAMES(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
           AutoRotation)

/// Values of the screen's sleep time-out besides a number of seconds.
struct SleepTimeout
{
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// One display mode the screen offers.
struct Resolution
{
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

/// The device's screen: the size the game renders at, full-screen state, reported orientation, the
/// display's native size, pixel density and the sleep time-out. Set by the app or a test (a phone
/// turned on its side is a new resolution and a new orientation, set separately, as a device reports
/// them on different frames); back to the defaults at `Engine::Reset`: 1920 x 1080, full screen,
/// landscape left, a native display of 1920 x 1080.
class Screen
{
public:
    static int GetWidth();
    static int GetHeight();
    /// Both at least 1; other sizes are refused with a logged error.
    static void SetResolution(int width, int height);
    /// As `SetResolution`, and the full-screen state with it (unchanged when the size is refused).
    static void SetResolution(int width, int height, bool fullScreen);
    static bool GetFullScreen();
    static void SetFullScreen(bool fullScreen);

    static ScreenOrientation GetOrientation();
    /// Values outside the enumeration are refused with a logged error.
    static void SetOrientation(ScreenOrientation orientation);

    /// The main display's native size in pixels, whatever the game renders at.
    static int GetSystemWidth();
    static int GetSystemHeight();
    /// Both at least 1; other sizes are refused with a logged error.
    static void SetSystemResolution(int width, int height);
    /// The part of the screen clear of cutouts and rounded corners, in screen pixels from the bottom-left
    /// corner; the whole screen until the device says otherwise (`SetSafeArea`).
    static Rect GetSafeArea();
    static void SetSafeArea(const Rect& area);
    /// Narrower than high.
    static bool IsPortrait();
    /// By the reported orientation: landscape left or right are landscape, portrait either way up is
    /// not; `Unknown` and `AutoRotation` fall back to the size (wider than high). The orientation wins
    /// over a size that has not followed a rotation yet.
    static bool IsOrientationLandscape();

    /// Pixels per inch; 0 when the device does not tell (callers must allow for it).
    static float GetDpi();
    /// 0 or more and finite; other values are refused with a logged error.
    static void SetDpi(float dpi);

    /// Seconds of inactivity before the screen dims, or `SleepTimeout::NeverSleep` /
    /// `SleepTimeout::SystemSetting` (the default).
    static int GetSleepTimeout();
    /// A positive number of seconds or one of the two `SleepTimeout` values.
    static void SetSleepTimeout(int value);

    /// The display modes the screen offers, as the device lists them; the native size alone by default.
    static std::vector<Resolution> GetResolutions();
    static void SetResolutions(std::vector<Resolution> modes);

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 440.0f;
};

}  // namespace engine
