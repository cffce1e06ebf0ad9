/*
 * Compares the screen with its last recorded state every frame, announces differences, and swaps
 * width and height when they contradict the orientation for long enough. Two counters drive the
 * repair: frames since the last change, and frames out of step in a row.
 */
#include "platform/ResolutionManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
namespace
{
// The events are static and would otherwise carry their subscribers over an engine reset.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        ResolutionManager::OnResolutionChanged.Clear();
        ResolutionManager::OnDetectedOrientationOutOfSync.Clear();
    });
}  // namespace

void ResolutionManager::Awake()
{
    (void)kResetHook;
    currentWidth = engine::Screen::GetWidth();
    currentHeight = engine::Screen::GetHeight();
    currentFullscreen = engine::Screen::GetFullScreen();
    EventExtensions::CallSafe(OnResolutionChanged);
}

void ResolutionManager::Update()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    const bool fullScreen = engine::Screen::GetFullScreen();
    ++lastResChangeCounter;
    if (width != currentWidth || height != currentHeight || fullScreen != currentFullscreen)
    {
        // Recorded before the event is raised, so listeners that read the manager see the new
        // size.
        currentWidth = width;
        currentHeight = height;
        currentFullscreen = fullScreen;
        lastResChangeCounter = 0;
        EventExtensions::CallSafe(OnResolutionChanged);
    }

    const bool landscape = engine::Screen::IsOrientationLandscape();
    // A square screen counts as portrait here, because width must exceed height for landscape.
    const bool outOfStep = landscape != (width > height);
    // The change frame itself leaves the counter at 0, so a rotation still settling is not judged.
    // Frames 4, 5 and 6 after it count as broken and the sixth makes the repair: 1080 x 1920 in
    // landscape becomes 1920 x 1080.
    if (outOfStep && lastResChangeCounter > NUM_FRAMES_AFTER_CHANGE_TO_DO_FIX)
    {
        ++brokenFrameCounter;
        if (brokenFrameCounter >= NUM_BROKEN_FRAMES_FOR_FIX)
        {
            engine::Screen::SetResolution(height, width, true);
            EventExtensions::CallSafe(OnDetectedOrientationOutOfSync);
        }
    }
    else
    {
        // One frame in step starts the count afresh, so only consecutive broken frames add up.
        brokenFrameCounter = 0;
    }
}

}  // namespace holms
