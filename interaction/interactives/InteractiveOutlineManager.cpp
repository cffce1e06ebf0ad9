/*
 * Keeps the outline groups and reduces them to one set of glow values per frame. Groups enter the
 * active list through AddOutlineGroup, CreateInteractiveOutline or FlashObjects. They leave it at
 * once through RemoveOutlineGroup, or move to the fading list, which Update goes on updating until
 * ClearIfFinished reports the end. Update takes the largest width and fill over both lists and
 * passes the width to SetBlur. Ownership is shared, so a caller may hold a group after the manager
 * has dropped it.
 */
#include "interaction/interactives/InteractiveOutlineManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "rendering/effects/MainCameraObject.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/quality/ResolutionScale.h"

namespace holms
{
void InteractiveOutlineManager::Start()
{
    // A camera that is already set wins; otherwise the main camera gets a highlighting renderer if
    // it has none. With no main camera the reference stays empty and Update skips the blur.
    if (!highlightCamera)
    {
        if (engine::GameObject* main = MainCameraObject::Get())
            highlightCamera = main->GetOrAddComponent<engine::HighlightingRenderer>();
    }
    _CutAlpha = engine::Shader::PropertyToID("_CutAlpha");
}

void InteractiveOutlineManager::Update()
{
    const float deltaTime = engine::Time::GetDeltaTime();
    // With no groups both maxima stay 0, which clears the fill and turns the renderer off in
    // SetBlur.
    float maxWidth = 0.0f;
    float maxFill = 0.0f;
    // Copies: an outliner's owner may add or remove groups while they update.
    for (const auto* list : {&activeGroups, &fadeGroups})
    {
        // The copied shared pointers also keep a group alive if it is removed during its own
        // update.
        const std::vector<std::shared_ptr<OutlineGroup>> groups = *list;
        for (const std::shared_ptr<OutlineGroup>& group : groups)
        {
            // Updating comes first, so the values read below belong to this frame.
            group->Update(deltaTime);
            maxWidth = std::max(maxWidth, group->outlineValue);
            maxFill = std::max(maxFill, group->outlineFillValue);
        }
    }
    engine::Shader::SetGlobalFloat(engine::Shader::PropertyName(_CutAlpha), maxFill);
    if (engine::HighlightingRenderer* renderer = highlightCamera.Get())
        SetBlur(*renderer, maxWidth);
    // Only fading groups are asked whether they have finished; an active one stays until it is
    // moved or removed.
    std::erase_if(fadeGroups,
                  [](const std::shared_ptr<OutlineGroup>& group) { return group->ClearIfFinished(); });
}

void InteractiveOutlineManager::SetBlur(engine::HighlightingRenderer& renderer, float maxWidth) const
{
    // Read on each call, so a change of resolution scale reaches the renderer at the next update.
    const ResolutionScale::ResolutionScaleData& r = ResolutionScale::GetActiveData();
    renderer.blurDirections = static_cast<int32_t>(r.blurDirection);
    renderer.downsampleFactor = r.hDownsample;
    // 1 → 4, 2 → 2, 4 → 1, 8 → 0; a factor of 0 or less from bad data gives no glow rather than a fault.
    const int k = renderer.downsampleFactor > 0 ? 4 / renderer.downsampleFactor : 0;
    const OutlineSettings* settings = outlineSettings.Get();
    // Without a settings asset, a default-constructed OutlineSettings supplies the spreads.
    const float spread = settings ? settings->spread : OutlineSettings().spread;
    const float minSpread = settings ? settings->minSpread : OutlineSettings().minSpread;
    // A downsample factor of 2 makes k 2, so multiplier 1, width 0.5 and spread 0.6 give a blur
    // spread of 0.6.
    renderer.blurSpread = r.highlightMultiplier * maxWidth * spread * static_cast<float>(k);
    renderer.blurMinSpread = r.highlightMultiplier * maxWidth * minSpread * static_cast<float>(k);
    renderer.SetEnabled(PostProcessingEffect::HighlightingEnabled() && renderer.blurSpread > 0.001f);
}

std::shared_ptr<InteractiveOutlineGroup> InteractiveOutlineManager::CreateInteractiveOutline(
    InteractiveObject* interactable, StageTimeObjectController* controller,
    const std::vector<engine::Component*>& parents)
{
    auto group =
        std::make_shared<InteractiveOutlineGroup>(outlineSettings.Get(), interactable, controller, parents);
    // The group stays active until a caller passes it to one of the two removal methods.
    activeGroups.push_back(group);
    return group;
}

void InteractiveOutlineManager::FadeOutAndRemoveOutlineGroup(const std::shared_ptr<OutlineGroup>& group)
{
    if (!group)
        return;
    auto found = std::find(activeGroups.begin(), activeGroups.end(), group);
    if (found == activeGroups.end())
    {
        // A group that is already fading also ends up here on a second call: its turn-off is cut
        // short, and its entry waits for Update to drop it.
        group->ClearOutline();
        return;
    }
    // The group changes lists rather than being in both. Hide starts the turn-off that Update then
    // plays to its end.
    activeGroups.erase(found);
    group->Hide();
    fadeGroups.push_back(group);
}

void InteractiveOutlineManager::RemoveOutlineGroup(const std::shared_ptr<OutlineGroup>& group)
{
    if (!group)
        return;
    // Clears without a turn-off, whether or not the group is active; the fading list is left
    // alone.
    group->ClearOutline();
    std::erase(activeGroups, group);
}

void InteractiveOutlineManager::AddOutlineGroup(std::shared_ptr<OutlineGroup> group)
{
    // Duplicates are not filtered, so a group should be added once or it is updated twice a frame.
    if (group)
        activeGroups.push_back(std::move(group));
}

std::shared_ptr<OutlineGroup> InteractiveOutlineManager::FlashObjects(
    OutlineSettings* flashSettings, const std::vector<ObjectOutliner*>& outliners)
{
    auto group =
        std::make_shared<OutlineGroup>(flashSettings ? flashSettings : outlineSettings.Get(), outliners);
    activeGroups.push_back(group);
    // The pop has to start before the routine, which removes the group as soon as IsPressed is
    // false.
    group->Pop();
    StartRoutine(RemoveWhenPopped(group));
    return group;
}

engine::Routine InteractiveOutlineManager::RemoveWhenPopped(std::shared_ptr<OutlineGroup> group)
{
    // The group is a by-value parameter, so the routine keeps it alive through the pop even if the
    // caller drops the returned pointer.
    while (group->IsPressed())
        co_await engine::NextFrame{};
    RemoveOutlineGroup(group);
}

}  // namespace holms
