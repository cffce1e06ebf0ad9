#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/spline/SplineNode.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class InteractionZone;

/// A proxy through which characters use an interactive object carried by a moving controller (a boat,
/// a lift): each of its zones lies at a node of the carrier's path, and the carried object may be used
/// from a zone only while the carrier is within `distanceFromNodeToBeActive` of that zone's node. A use
/// runs the carried object's whole interaction, then the proxy's own.
class StageTimeInteractiveObject : public InteractiveObject
{
public:
    struct Zone
    {
        template <class V>
        void Fields(V& v)
        {
            v("node", node);
            v("zone", zone);
        }

        engine::Ref<engine::SplineNode> node;
        engine::Ref<InteractionZone> zone;
    };

    /// Through the carried object, and only while the carrier is near a zone whose marker has the
    /// controller in range.
    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// Runs the carried object's interaction.
    bool DoInteract(StageTimeObjectController* controller) override;
    engine::Transform* GetTransformToPosition() override { return nullptr; }
    /// The carried object's first, then this proxy's.
    void BecomeInteractive(StageTimeObjectController* controller) override;
    void EndInteractive(StageTimeObjectController* controller) override;
    /// The carried object's offset.
    bool GetLocalInteractionOffset(engine::Vector3& position) override;

    /// The carrier's spline object lies within `distanceFromNodeToBeActive` (in spline distance) of the
    /// node on the node's default spline.
    bool IsCarrierNearNode(const engine::SplineNode* node) const;

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("movingInteactable", movingInteactable);
        v("distanceFromNodeToBeActive", distanceFromNodeToBeActive);
        v("showInteractiveArea", showInteractiveArea);
        v("interactionAreaColour", interactionAreaColour);
        v("fixPositionOfZones", fixPositionOfZones);
        v("controller", controller);
        v("interactableZones", interactableZones);
    }

    engine::Ref<InteractiveObject> movingInteactable;
    /// Half-width of the area around each zone's node, in spline distance.
    float distanceFromNodeToBeActive = 0.5f;
    /// Authoring only.
    bool showInteractiveArea = true;
    engine::Color interactionAreaColour{1.0f, 0.0f, 0.0f, 0.25f};
    bool fixPositionOfZones = true;
    /// The controller that carries the object.
    engine::Ref<StageTimeObjectController> controller;
    std::vector<Zone> interactableZones;

private:
    bool reportedMissingCarried = false;
    bool ReportMissingCarried();
};

}  // namespace holms
