/*
 * Collects rebuild requests in two shared lists and serves them in one pass per frame. The first
 * request hooks PerformUpdate into the render phase; later ones only add to the lists, without
 * duplicates. Each round of the pass empties the layout list before the graphics list, so a
 * graphic registered by a layout step is rebuilt in the same round. A layout requested by a
 * graphic's rebuild waits for the next round.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <vector>

#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
namespace
{
// A layout that keeps asking for more layout would otherwise hold the frame.
constexpr int kMaxRounds = 4;

struct RegistryState
{
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<RectTransform>> layouts;
    int hook = 0;
};

RegistryState& GetRegistryState()
{
    static RegistryState state;
    return state;
}

// A zero hook means not installed yet, so repeated requests add the callback once.
void InstallOnce()
{
    RegistryState& state = GetRegistryState();
    // Before the cameras render (their hook has order 0), as the UI is drawn with them.
    if (state.hook == 0)
        state.hook =
            FrameDriver::render.Add([] { CanvasUpdateRegistry::PerformUpdate(); }, -100, "CanvasUpdate");
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item)
{
    for (const Ref<T>& existing : list)
    {
        if (existing.Get() == item)
            return;
    }
    list.emplace_back(item);
}

// A component that is not a Behaviour has no enabled state and counts as enabled; its object must
// still be active in the hierarchy.
bool IsLive(const Component* component)
{
    if (!component)
        return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    const GameObject* object = component->GetGameObject();
    return (behaviour ? behaviour->IsActiveAndEnabled() : true) && object && object->GetActiveInHierarchy();
}

// Widths are settled before the vertical inputs are calculated, so a height may depend on a width.
// Liveness is tested again before each call, as an earlier call may have disabled a later item.
void RebuildLayout(RectTransform& rect)
{
    GameObject* object = rect.GetGameObject();
    if (!object || !object->GetActiveInHierarchy())
        return;
    const auto elements = object->GetComponents<ILayoutElement>();
    const auto controllers = object->GetComponents<ILayoutController>();
    const auto live = [](auto* item) { return IsLive(dynamic_cast<const Component*>(item)); };
    for (ILayoutElement* element : elements)
    {
        if (live(element))
            element->CalculateLayoutInputHorizontal();
    }
    for (ILayoutController* controller : controllers)
    {
        if (live(controller))
            controller->SetLayoutHorizontal();
    }
    for (ILayoutElement* element : elements)
    {
        if (live(element))
            element->CalculateLayoutInputVertical();
    }
    for (ILayoutController* controller : controllers)
    {
        if (live(controller))
            controller->SetLayoutVertical();
    }
}
}  // namespace

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic)
{
    if (!graphic)
        return;
    InstallOnce();
    AddOnce(GetRegistryState().graphics, graphic);
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform* rect)
{
    if (!rect)
        return;
    InstallOnce();
    AddOnce(GetRegistryState().layouts, rect);
}

void CanvasUpdateRegistry::PerformUpdate()
{
    RegistryState& state = GetRegistryState();
    // Graphics that changed without saying so: a text written directly, a rectangle resized.
    for (Graphic* graphic : ActiveInWalkOrder<Graphic>(Graphic::Registry()))
    {
        // A graphic whose mesh was never built is not picked up here; its first build needs a
        // registration.
        if (graphic->IsActiveAndEnabled() && graphic->GetMeshBuildCount() > 0 &&
            (graphic->NeedsRebuild() || graphic->GetRect().GetSize() != graphic->GetBuiltRectSize()))
            AddOnce(state.graphics, graphic);
    }
    for (int round = 0; round < kMaxRounds && (!state.layouts.empty() || !state.graphics.empty()); ++round)
    {
        std::vector<Ref<RectTransform>> layouts;
        // Swapping leaves the shared list empty for requests made while this one is walked, so the
        // loop's vector never changes under it. Whatever is still queued after the last round
        // stays for the next pass.
        layouts.swap(state.layouts);
        for (const Ref<RectTransform>& rect : layouts)
        {
            if (RectTransform* live = rect.Get())
                RebuildLayout(*live);
        }
        std::vector<Ref<Graphic>> graphics;
        graphics.swap(state.graphics);
        for (const Ref<Graphic>& handle : graphics)
        {
            Graphic* graphic = handle.Get();
            if (!graphic)
                continue;
            if (!graphic->IsActiveAndEnabled() || !graphic->GetGameObject()->GetActiveInHierarchy())
                continue;  // rebuilt when it is enabled again
            graphic->Rebuild();
        }
    }
}

int CanvasUpdateRegistry::GetPendingLayoutCount()
{
    return static_cast<int>(GetRegistryState().layouts.size());
}

}  // namespace engine
