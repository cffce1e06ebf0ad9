#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "interaction/interactives/ChimeType.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineGroup.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
class InteractionZoneBase;
class StageTimeObjectController;

/// A responder to chimes: a ring of a matching type toggles its target. While a zone offers a matching
/// chime it outlines what it will switch, so the player sees what the chime controls.
class ChimeActivatedObject : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Every bit of `chime` is in the type: LIGHT answers LIGHT and BOTH, DARK answers DARK and BOTH,
    /// BOTH only BOTH.
    bool DoesMatch(ChimeType type) const;
    /// The zone's target is a chime whose type matches.
    bool IsMatchingChime(const InteractionZoneBase* zone) const;

    template <class V>
    void Fields(V& v)
    {
        v("chime", chime);
        v("activatedObject", activatedObject);
        v("responseOutline", responseOutline);
        v("outliner", outliner);
    }

    ChimeType chime = ChimeType::LIGHT;
    ActivatedSceneObject activatedObject;
    engine::Ref<OutlineSettings> responseOutline;
    engine::Ref<ObjectOutliner> outliner;
    /// Built at start from the two above; none when either is missing.
    std::shared_ptr<OutlineGroup> outlineGroup;

private:
    void OnChimeRang(ChimeType type);
    void OnZoneBecameInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);
    void OnZoneEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);

    bool reportedMissingTarget = false;
};

}  // namespace holms
