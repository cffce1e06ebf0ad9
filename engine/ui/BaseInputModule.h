#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// Turns device input into UI events for the event system on the same object. The event system uses
/// the first active module of its object (`EventSystem::GetCurrentInputModule`) and calls its
/// `Process` once per frame.
class BaseInputModule : public Behaviour
{
public:
    /// Enabled on an active object.
    bool IsActive() const { return IsActiveAndEnabled(); }
    /// Enables the module and its object.
    void ActivateModule();
    /// One frame of UI event delivery.
    virtual void Process() {}
};

}  // namespace engine
