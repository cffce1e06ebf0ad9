#pragma once

#include <functional>

#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class HolmData;
class MapGameLevelAnimator;
class MapLevelFogMaskController;
class MemoryCluster;
class SelectableInteractiveObject;

/// The map marker of one level (a Holm or a snapshot): the unit of map selection. When its UI
/// selectable becomes selected it announces itself (`OnBecameInteractable`) and the map's input
/// controller makes it the selection; interacting with it enters the level. It is unlocked when its
/// level, or the marker before it on the route, is complete.
class HolmReferenceObject : public InteractiveObject
{
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool InternalIsInteractable(StageTimeObjectController*) override { return true; }
    /// Enters the level.
    bool DoInteract(StageTimeObjectController* interactingController) override;

    /// Makes this marker (in the final memory: that memory's first marker) the UI selection and checks
    /// for discovery.
    void Select();
    void SnapSelect();
    void Resolve(std::function<void()> callbackWhenFinished);
    /// Raises the highest level discovered to this level when it is below.
    void CheckToDiscoverLevel();
    /// The previous marker of its memory; for a memory's first marker the last marker of the nearest
    /// previous memory that has markers; null for the very first marker.
    HolmReferenceObject* GetPreviousLevel() const;
    /// Interactable when its level is complete or the previous marker is none or complete.
    void UpdateSelectable();

    bool isComplete() const;
    void isComplete(bool value);
    bool IsComplete() const { return isComplete(); }
    bool IsSnapshot() const;
    /// The parent memory's arrival time; 0 without one.
    float arrivalTime() const;
    MemoryCluster* memory() const { return parentMemory.Get(); }
    /// Its level's id as an integer; 0 without level data.
    int32_t LevelId() const;

    static HolmReferenceObject* lastSelected() { return _lastSelected.Get(); }

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("holm", holm);
        v("selectable", selectable);
        v("holmObject", holmObject);
        v("splineOffsetForBoat", splineOffsetForBoat);
        v("parentMemory", parentMemory);
        v("fogMask", fogMask);
    }
    /// The boat's offset lays out the route's line (points every few metres between it and the boat).
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("splineOffsetForBoat", splineOffsetForBoat, -kMaxRouteOffset, kMaxRouteOffset);
    }

    /// Metres along the route, as far as a spline's nodes may lie from the origin.
    static constexpr float kMaxRouteOffset = 1.0e6f;

    engine::Ref<HolmData> holm;
    engine::Ref<SelectableInteractiveObject> selectable;
    engine::Ref<MapGameLevelAnimator> holmObject;
    /// The route offset the boat's visual shows for this marker.
    float splineOffsetForBoat = 0.0f;
    engine::Ref<MemoryCluster> parentMemory;
    bool _isComplete = false;
    engine::Ref<MapLevelFogMaskController> fogMask;

    /// This marker became the UI selection.
    static inline engine::Event<HolmReferenceObject*> OnBecameInteractable;
    /// It lost the UI selection.
    static inline engine::Event<HolmReferenceObject*> OnBecameUninteractable;
    /// It was discovered just now.
    static inline engine::Event<HolmReferenceObject*> OnDiscoveredNewLevel;
    /// The player entered its level.
    static inline engine::Event<HolmReferenceObject*> OnEnteredHolm;

private:
    void OnSelectableSelected(SelectableInteractiveObject* source);
    void OnSelectableDeselected(SelectableInteractiveObject* source);
    void OnAnyBecameInteractable(HolmReferenceObject* selected);
    void OnAnyDiscoveredNewLevel(HolmReferenceObject* discovered);
    void OnJourneyEvent(HolmReferenceObject*) {}

    bool subscribedToDiscovery = false;
    static inline engine::Ref<HolmReferenceObject> _lastSelected;
};

}  // namespace holms
