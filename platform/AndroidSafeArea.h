#pragma once

#include <cstdint>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine
{
struct AndroidWindowInsets;
}

namespace holms
{
/// The listener Android calls on its UI thread when the window insets change: it records the display
/// cutout's safe insets for the game thread, under a lock both threads take.
class WindowInsetsListener
{
public:
    /// In the display's native pixels.
    struct Insets
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };

    /// A copy of the last insets, taken under the lock.
    static Insets SafeInset();
    /// Primes the insets from the decor view's current insets. False when Android refused.
    static bool InitInsets();
    /// Records the cutout's insets (zeros without one) and answers the view's own handling of them.
    static int onApplyWindowInsets(const engine::AndroidWindowInsets& insets);

private:
    friend class AndroidSafeArea;
    static Insets m_safeInset;
    static std::mutex m_safeInsetLock;
};

/// The safe rectangle of the screen on Android: from API level 28 the cutout's insets, scaled into the
/// engine's screen pixels; otherwise the engine's own safe area.
class AndroidSafeArea
{
public:
    static bool IsInitialised() { return m_insetsListenerInstalled; }
    /// Installs the listener once (from API level 28); a failure leaves it to the next request.
    static void InitSafeAreaListener();
    /// Screen pixels, origin at the bottom-left corner.
    static engine::Rect safeArea();

private:
    /// A fresh world (tests) starts without a listener.
    static const int resetHook;
    static inline bool m_insetsListenerInstalled = false;
};

/// Whether the game draws behind the display cutout; applied once at start.
class RenderBehindNotchSupport : public engine::Behaviour
{
public:
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES = 1;
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_NEVER = 2;

    void Start() override;
    void SetRenderBehindNotch(bool enabled);

    template <class V>
    void Fields(V& v)
    {
        v("RenderBehindNotch", RenderBehindNotch);
    }

    bool RenderBehindNotch = true;

private:
    int m_Window = 0;
    int m_Windowattributes = 0;
};

}  // namespace holms
