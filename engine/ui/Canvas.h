#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine
{

/// The root of a UI tree. Nothing is drawn headless; the stand-in keeps how the canvas would be drawn
/// (over the screen, or through a camera) for the game and tests to read.
class Canvas : public Behaviour
{
public:
    enum class RenderMode : int32_t
    {
        ScreenSpaceOverlay = 0,
        ScreenSpaceCamera = 1,
        WorldSpace = 2,
    };

    template <class V>
    void Fields(V& v)
    {
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("overrideSorting", overrideSorting);
        v("sortingOrder", sortingOrder);
    }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera that draws the canvas, when it is not an overlay; none for none.
    Ref<Camera> worldCamera;
    /// A canvas below another one draws in its own order (`sortingOrder`, higher on top) when it
    /// overrides the sorting; else with its parent canvas.
    bool overrideSorting = false;
    int sortingOrder = 0;
    /// How many screen pixels one canvas unit takes, and the sprites' pixels per unit; what the game set.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    /// Lays every canvas out again at once. Nothing is laid out headless; the stand-in counts the
    /// requests for tests.
    static void ForceUpdateCanvases() { ++forceUpdateCount; }
    static int GetForceUpdateCount() { return forceUpdateCount; }

private:
    static inline int forceUpdateCount = 0;
};
ENUM_NAMES(Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

}  // namespace engine
