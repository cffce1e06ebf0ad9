#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class BaseInputModule;
class GameObject;

/// The UI's event hub: the currently selected object and, through the input modules on its own object,
/// the delivery of submits, cancels and clicks. One is current at a time: the first one enabled becomes
/// current; when the current one is disabled or destroyed there is none until another is made current
/// or enabled.
class EventSystem : public Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;
    /// The current event system runs its current input module.
    void Update() override;

    /// Null when there is none.
    static EventSystem* current() { return _current.Get(); }
    static void current(EventSystem* value) { _current.Reset(value); }

    /// Null when nothing is selected or the selected object has been destroyed.
    GameObject* GetCurrentSelectedGameObject() const { return selected.Get(); }
    /// Null clears the selection. The selectables of the object that loses the selection hear
    /// `OnDeselect` first, then those of the new one `OnSelect`; selecting the selected object again
    /// tells nobody.
    void SetSelectedGameObject(GameObject* object);

    /// The first active input module on this object, or null.
    BaseInputModule* GetCurrentInputModule() const;

private:
    static inline Ref<EventSystem> _current;
    Ref<GameObject> selected;
};

}  // namespace engine
