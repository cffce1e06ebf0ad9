#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/routine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "interaction/interactives/InteractiveOutlineGroup.h"
#include "rendering/outline/OutlineGroup.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
/// Updates every outline group each frame and turns the strongest outline of the frame into the glow
/// camera's blur spread (one glow pass serves all groups) and the global "_CutAlpha" fill.
class InteractiveOutlineManager : public SingletonBehaviour<InteractiveOutlineManager>
{
public:
    void Start() override;
    void Update() override;

    /// A fading group stays updated until its turn-off has played, then leaves; a group that was not
    /// active is cleared at once.
    void FadeOutAndRemoveOutlineGroup(const std::shared_ptr<OutlineGroup>& group);
    void RemoveOutlineGroup(const std::shared_ptr<OutlineGroup>& group);
    void AddOutlineGroup(std::shared_ptr<OutlineGroup> group);
    /// A new active group, with the manager's settings, over the interactable, the controller and the
    /// first outliner of each parent component.
    std::shared_ptr<InteractiveOutlineGroup> CreateInteractiveOutline(
        InteractiveObject* interactable, StageTimeObjectController* controller,
        const std::vector<engine::Component*>& parents = {});
    /// Pops the outliners once (with the manager's settings when none are given) and removes the group
    /// when the pop has played.
    std::shared_ptr<OutlineGroup> FlashObjects(OutlineSettings* flashSettings,
                                               const std::vector<ObjectOutliner*>& outliners);

    const std::vector<std::shared_ptr<OutlineGroup>>& GetActiveGroups() const { return activeGroups; }
    const std::vector<std::shared_ptr<OutlineGroup>>& GetFadeGroups() const { return fadeGroups; }

    template <class V>
    void Fields(V& v)
    {
        v("outlineSettings", outlineSettings);
        v("highlightCamera", highlightCamera);
    }

    engine::Ref<OutlineSettings> outlineSettings;
    engine::Ref<engine::HighlightingRenderer> highlightCamera;

private:
    void SetBlur(engine::HighlightingRenderer& renderer, float maxWidth) const;
    engine::Routine RemoveWhenPopped(std::shared_ptr<OutlineGroup> group);

    std::vector<std::shared_ptr<OutlineGroup>> activeGroups;
    std::vector<std::shared_ptr<OutlineGroup>> fadeGroups;
    int _CutAlpha = 0;
};

}  // namespace holms
