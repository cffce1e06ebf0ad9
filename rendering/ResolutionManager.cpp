/*
 * Polls the screen size in Update and raises a static event when it differs from the stored one.
 */
#include "rendering/ResolutionManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "foundation/EventExtensions.h"

namespace holms
{
namespace
{
// The event is static and outlives any manager, so an engine reset has to drop its listeners
// explicitly.
const int kResetHook = engine::Engine::AddResetHook([] { ResolutionManager::OnResolutionChanged.Clear(); });
}  // namespace

void ResolutionManager::Awake()
{
    (void)kResetHook;
    currentWidth = engine::Screen::GetWidth();
    currentHeight = engine::Screen::GetHeight();
    EventExtensions::CallSafe(OnResolutionChanged);
}

void ResolutionManager::Update()
{
    const int width = engine::Screen::GetWidth();
    const int height = engine::Screen::GetHeight();
    if (width == currentWidth && height == currentHeight)
        return;
    // Stored before the event is raised, so listeners reading these fields find the new size.
    currentWidth = width;
    currentHeight = height;
    EventExtensions::CallSafe(OnResolutionChanged);
}

}  // namespace holms
