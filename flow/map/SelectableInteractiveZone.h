#pragma once

#include "engine/core/Ref.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "interaction/interactives/InteractionZoneBase.h"

namespace holms
{
/// A zone that follows a UI selection instead of proximity: it offers its object (to no controller)
/// while its selectable is selected and selection is not blocked. Its proximity search finds nobody and
/// its update does nothing.
class SelectableInteractiveZone : public InteractionZoneBase
{
public:
    void Start() override;
    void OnDestroy() override;

    void GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                   std::optional<NearbyController>& nearby) override;
    void UpdateProximity() override {}

    bool interactable() const { return _interactable; }
    /// A new value offers the object (true) or ends the offer (false).
    void SetInteractable(bool value);

    template <class V>
    void Fields(V& v)
    {
        InteractionZoneBase::Fields(v);
        v("selectable", selectable);
    }

    engine::Ref<SelectableInteractiveObject> selectable;
    bool _interactable = false;

private:
    void OnSelected(SelectableInteractiveObject* selected);
    void OnDeselected(SelectableInteractiveObject* deselected);
    void OnInputBlockChange();

    engine::Ref<SelectableInteractiveObject> subscribed;
};

}  // namespace holms
