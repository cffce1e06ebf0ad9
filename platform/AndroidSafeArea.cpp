/*
 * Turns Android's cutout insets into a safe rectangle in engine pixels, and sets whether the
 * window extends under the cutout. Insets arrive through `onApplyWindowInsets`, are stored under a
 * lock, and are read by `safeArea()` as a copy. `InitSafeAreaListener()` must succeed first; until
 * then `safeArea()` answers with the engine's own rectangle. The window layout setting is
 * independent of the listener.
 */
#include "platform/AndroidSafeArea.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/platform/AndroidRuntime.h"

namespace holms
{
namespace
{
constexpr int kFirstSdkWithCutouts = 28;

float RoundHalfEven(float value)
{
    // Under the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
}  // namespace

WindowInsetsListener::Insets WindowInsetsListener::m_safeInset;
std::mutex WindowInsetsListener::m_safeInsetLock;

const int AndroidSafeArea::resetHook = engine::Engine::AddResetHook(
    []
    {
        m_insetsListenerInstalled = false;
        std::lock_guard lock(WindowInsetsListener::m_safeInsetLock);
        WindowInsetsListener::m_safeInset = WindowInsetsListener::Insets();
    });

WindowInsetsListener::Insets WindowInsetsListener::SafeInset()
{
    std::lock_guard lock(m_safeInsetLock);
    return m_safeInset;
}

bool WindowInsetsListener::InitInsets()
{
    const auto insets = engine::AndroidRuntime::GetRootWindowInsets();
    if (insets.Failed())
        return false;
    // Goes through the same handler as a real change, so the view applies these insets as well;
    // its answer is not needed here.
    onApplyWindowInsets(insets.value);
    return true;
}

int WindowInsetsListener::onApplyWindowInsets(const engine::AndroidWindowInsets& insets)
{
    {
        // The inner scope releases the lock before the view is called, so the game thread never
        // waits on the view's own work.
        std::lock_guard lock(m_safeInsetLock);
        if (insets.cutoutSafeInsets)
        {
            const auto& values = *insets.cutoutSafeInsets;
            // The four values are taken in the order of the struct's fields: left, top, right,
            // bottom.
            m_safeInset = {values[0], values[1], values[2], values[3]};
        }
        else
        {
            // Without a cutout the old insets must be cleared, or `safeArea()` would keep cutting
            // away their margins.
            m_safeInset = {};
        }
    }
    // The view still applies the insets as it would without the listener.
    return engine::AndroidRuntime::ViewOnApplyWindowInsets(insets);
}

void AndroidSafeArea::InitSafeAreaListener()
{
    if (m_insetsListenerInstalled)
        return;
    const auto sdk = engine::AndroidRuntime::GetSdkInt();
    if (sdk.Failed() || sdk.value < kFirstSdkWithCutouts)
        return;
    // Primed before the listener is installed, so once the flag is set `safeArea()` has real
    // insets and need not wait for a first change.
    if (!WindowInsetsListener::InitInsets())
    {
        engine::LogError(
            "The window insets listener could not be installed; trying again on the next request");
        return;
    }
    const auto installed = engine::AndroidRuntime::SetOnApplyWindowInsetsListener(
        [](const engine::AndroidWindowInsets& insets)
        { return WindowInsetsListener::onApplyWindowInsets(insets); });
    if (installed.Failed())
    {
        engine::LogErrorFormat("The window insets listener could not be installed: {0}", installed.error);
        return;
    }
    // Set only after both steps succeeded; each earlier return leaves it false, so a later call
    // starts over.
    m_insetsListenerInstalled = true;
}

engine::Rect AndroidSafeArea::safeArea()
{
    if (!m_insetsListenerInstalled)
        return engine::Screen::GetSafeArea();
    const int nativeWidth = engine::Screen::GetSystemWidth();
    const int nativeHeight = engine::Screen::GetSystemHeight();
    // Native edges are matched by length, not by width and height, so the scale holds whichever
    // way round the native size is reported. A square screen counts as landscape.
    const float shortEdge = static_cast<float>(std::min(nativeWidth, nativeHeight));
    const float longEdge = static_cast<float>(std::max(nativeWidth, nativeHeight));
    const float w = static_cast<float>(engine::Screen::GetWidth());
    const float h = static_cast<float>(engine::Screen::GetHeight());
    const bool portrait = w < h;
    const float sx = w / (portrait ? shortEdge : longEdge);
    const float sy = h / (portrait ? longEdge : shortEdge);
    const WindowInsetsListener::Insets inset = WindowInsetsListener::SafeInset();
    // For a 1080 × 2400 display drawn at 540 × 1200, both scales are 0.5. A top inset of 100 with
    // the others zero gives position (0, 0) and size 540 × 1150: the top inset only shortens the
    // height, because the origin is at the bottom.
    return engine::Rect(RoundHalfEven(sx * static_cast<float>(inset.left)),
                        RoundHalfEven(sy * static_cast<float>(inset.bottom)),
                        RoundHalfEven(w - sx * static_cast<float>(inset.left + inset.right)),
                        RoundHalfEven(h - sy * static_cast<float>(inset.bottom + inset.top)));
}

void RenderBehindNotchSupport::Start()
{
    SetRenderBehindNotch(RenderBehindNotch);
}

void RenderBehindNotchSupport::SetRenderBehindNotch(bool enabled)
{
    const auto sdk = engine::AndroidRuntime::GetSdkInt();
    if (sdk.Failed() || sdk.value <= 27)
        return;
    const auto window = engine::AndroidRuntime::GetWindow();
    if (window.Failed())
        return;
    const auto attributes = engine::AndroidRuntime::GetWindowAttributes(window.value);
    if (attributes.Failed())
        return;
    // Stored only once both lookups succeeded, so a failed call leaves the earlier handles alone.
    m_Window = window.value;
    m_Windowattributes = attributes.value;
    engine::AndroidRuntime::SetLayoutInDisplayCutoutMode(
        m_Windowattributes,
        enabled ? LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES : LAYOUT_IN_DISPLAY_CUTOUT_MODE_NEVER);
    // Android lets only the UI thread touch a window's views, so applying is posted there. The
    // lambda copies both handles and does not use this component, which may be gone by the time it
    // runs.
    engine::AndroidRuntime::RunOnUiThread(
        [window = m_Window, attributes = m_Windowattributes]
        {
            if (window != 0 && attributes != 0)
                engine::AndroidRuntime::SetWindowAttributes(window, attributes);
        });
}

}  // namespace holms
