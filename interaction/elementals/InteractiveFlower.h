#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "interaction/lantern/LanternInteractiveObject.h"

namespace holms
{
class Elemental;
class ElementalContainer;

/// A light flower: grows a glob in its slot and gives it to a passing lantern holder whose lantern is
/// empty, without a button press while it is open. An open flower whose slot stays empty grows a new glob
/// after `spawnSeconds` of real time (scrubbing stage time does not undo that). Closed, it keeps its glob
/// but neither gives it nor grows one.
class InteractiveFlower : public LanternInteractiveObject, public IActivated
{
public:
    /// Listens to its slot and its own activation, and grows a glob at once.
    void Start() override;
    /// Regrowth while open and empty.
    void Update() override;
    /// Kills its glob.
    void OnDestroy() override;

    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    void ControllerExitedNearby(StageTimeObjectController* controller) override;
    void ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                 bool interactive) override;
    /// Open, holding a glob, and the holder carries an empty lantern.
    bool IsInteractable(StageTimeObjectController* controller, LanternHolder* holder) override;
    /// Sends the glob into the holder's lantern; false without a glob.
    bool DoInteract(StageTimeObjectController* controller, LanternHolder* holder) override;
    using LanternInteractiveObject::DoInteract;
    using LanternInteractiveObject::IsInteractable;

    /// Open.
    bool isActivated() const override { return _isActivated; }
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    bool IsOpen() const { return _isActivated; }
    /// Open, with a slot that holds a glob.
    bool HasLight() const;
    bool HasElementals() const;
    /// Grows a glob when the slot is set and empty; the timer restarts either way.
    void Spawn();

    template <class V>
    void Fields(V& v)
    {
        LanternInteractiveObject::Fields(v);
        v("elementalArea", elementalArea);
        v("_isActivated", _isActivated);
        v("spawnSeconds", spawnSeconds);
        v("spawnTimer", spawnTimer);
    }

    engine::Ref<ElementalContainer> elementalArea;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
    /// Seconds of real time.
    float spawnSeconds = 0.5f;
    float spawnTimer = 0.0f;
    bool _controllerNearby = false;
    float _controllerNearbyWeight = 0.0f;

private:
    void UpdateFacade();
    void OnSlotReceived(ElementalContainer*, Elemental*) { UpdateFacade(); }

    engine::Ref<ElementalContainer> listenedSlot;
};

}  // namespace holms
