/*
 * Turns a resolution step into a full-screen size in proportion to the native display and applies
 * it once orientation and screen shape agree. SetScale reads the native edges, computes the size,
 * stops a waiting task and starts WaitForSafeFrame, which ends in SafeSetRes. The edges and the
 * task handle are static state shared by these methods; a long edge of zero means not read yet,
 * and a world reset goes back to that.
 */
#include "rendering/GraphicsQualityManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/TaskRunner.h"

namespace holms
{
namespace
{
using ScreenRes = GraphicsQualityManager::ScreenRes;

constexpr float kMostOfNative = 0.99f;
constexpr int kSupportedSlackLines = 10;
constexpr int kFallbackShortEdge = 1080;
// Indexed by the numeric value of FixedResScaling, so reordering the entries changes what a step
// means.
constexpr std::array<int, 8> kShortEdges = {1440, 1152, 1080, 960, 720, 540, 480, 360};
// Each factor is the short edge at the same index divided by 1440, as in 1080 / 1440 = 0.75.
constexpr std::array<float, 8> kMultipliers = {1.0f, 0.8f,   0.75f,      0.6666667f,
                                               0.5f, 0.375f, 0.3333333f, 0.25f};

const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        ScreenRes::defaultScreenLongEdge = 0;
        ScreenRes::defaultScreenShortEdge = 0;
        ScreenRes::waitForSafeFrameToSetResolution = {};
    });

/// An orientation that tells nothing never changes to agree with the screen, so waiting for it would
/// never end.
bool OrientationUnreported()
{
    const engine::ScreenOrientation orientation = engine::Screen::GetOrientation();
    return orientation == engine::ScreenOrientation::Unknown ||
           orientation == engine::ScreenOrientation::AutoRotation;
}

engine::Routine WaitForSafeFrame(int longEdge, int shortEdge)
{
    // Both tests are made again each frame, so a rotation that settles, or an orientation that
    // stops being reported, ends the wait. If the frame is safe at once, the size is set without
    // suspending.
    while (!ScreenRes::IsSafeToChangeResolution() && !OrientationUnreported())
    {
        engine::LogMessage(engine::Format("{0}.SetRes({1}•{2}):{3}", engine::Time::GetFrameCount(), longEdge,
                                          shortEdge, engine::EnumToName(engine::Screen::GetOrientation())));
        co_await engine::NextFrame{};
    }
    ScreenRes::SafeSetRes(longEdge, shortEdge);
    // The task is over, so the handle is cleared to keep KillWaitingRoutine from ending it again.
    ScreenRes::waitForSafeFrameToSetResolution = {};
}
}  // namespace

void ScreenRes::InitDefaults()
{
    (void)kResetHook;
    if (defaultScreenLongEdge != 0)
        return;
    const int width = engine::Screen::GetSystemWidth();
    const int height = engine::Screen::GetSystemHeight();
    // Sorting the two makes the edges independent of how the device is held.
    defaultScreenLongEdge = std::max(width, height);
    defaultScreenShortEdge = std::min(width, height);
}

engine::Vector2 ScreenRes::NativeScreenSize()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    if (defaultScreenLongEdge == 0)
        return engine::Vector2(static_cast<float>(width), static_cast<float>(height));
    const auto longEdge = static_cast<float>(defaultScreenLongEdge);
    const auto shortEdge = static_cast<float>(defaultScreenShortEdge);
    return width > height ? engine::Vector2(longEdge, shortEdge) : engine::Vector2(shortEdge, longEdge);
}

int ScreenRes::GetShortEdge(FixedResScaling step)
{
    const auto number = static_cast<int>(step);
    if (number < 0 || number >= static_cast<int>(kShortEdges.size()))
    {
        engine::LogError(engine::Format("Unknown scale value {0}[{1}]", engine::EnumToName(step), number));
        return kFallbackShortEdge;
    }
    return kShortEdges[static_cast<size_t>(number)];
}

float ScreenRes::ScaleResolutionForAndroid(int shortEdge, FixedResScaling step)
{
    return std::min(1.0f, static_cast<float>(GetShortEdge(step)) / static_cast<float>(shortEdge));
}

bool ScreenRes::IsResolutionSupported(FixedResScaling step)
{
    InitDefaults();
    // With a native short edge of 1070 the 1080 step still passes, since 1070 + 10 = 1080; with
    // 1069 it fails.
    return GetShortEdge(step) <= defaultScreenShortEdge + kSupportedSlackLines;
}

float ScreenRes::GetMultiplier(ScreenResScaling step)
{
    const int index = std::clamp(static_cast<int>(step), 0, static_cast<int>(kMultipliers.size()) - 1);
    return kMultipliers[static_cast<size_t>(index)];
}

void ScreenRes::SetScale(FixedResScaling step)
{
    InitDefaults();
    // On a 2560 by 1440 display the 1080 step gives 0.75 and so 1920 by 1080; the 1440 step gives
    // 1, is cut to 0.99 and becomes 2534 by 1426.
    const float factor = std::min(kMostOfNative, ScaleResolutionForAndroid(defaultScreenShortEdge, step));
    const int longEdge = engine::Mathf::RoundToInt(factor * static_cast<float>(defaultScreenLongEdge));
    const int shortEdge = engine::Mathf::RoundToInt(factor * static_cast<float>(defaultScreenShortEdge));
    // The old task must stop first, or it could later set its outdated size and clear the handle
    // of the new one.
    KillWaitingRoutine();
    const engine::RoutineHandle started =
        TaskRunner::instance()->StartRoutine(WaitForSafeFrame(longEdge, shortEdge));
    // A safe frame applies the size inside the start, and the routine has already ended.
    waitForSafeFrameToSetResolution = started.IsRunning() ? started : engine::RoutineHandle();
}

bool ScreenRes::IsSafeToChangeResolution()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    const engine::ScreenOrientation orientation = engine::Screen::GetOrientation();
    if (width > height)
        return orientation == engine::ScreenOrientation::LandscapeLeft ||
               orientation == engine::ScreenOrientation::LandscapeRight;
    if (height > width)
        return orientation == engine::ScreenOrientation::Portrait ||
               orientation == engine::ScreenOrientation::PortraitUpsideDown;
    return true;
}

void ScreenRes::SafeSetRes(int longEdge, int shortEdge)
{
    // Orientation is read here rather than in SetScale, so a turn during the wait still gets the
    // edges the right way round.
    if (engine::Screen::IsOrientationLandscape())
        engine::Screen::SetResolution(longEdge, shortEdge, true);
    else
        engine::Screen::SetResolution(shortEdge, longEdge, true);
}

void ScreenRes::KillWaitingRoutine()
{
    if (waitForSafeFrameToSetResolution)
        TaskRunner::EndTask(waitForSafeFrameToSetResolution);
    waitForSafeFrameToSetResolution = {};
}

}  // namespace holms
