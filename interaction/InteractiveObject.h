#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
class StageTimeObjectController;

/// The base of everything a character can interact with. What is here so far are the questions each
/// kind answers for a controller: whether it may interact now, and the interaction itself. The
/// interaction in progress, its events and the character's animation complete it with the interactive
/// objects.
class InteractiveObject : public engine::Behaviour
{
public:
    /// Whether a zone uses the object by itself, without the button, for this controller.
    virtual bool WillAutoActivateForController(StageTimeObjectController*) { return false; }
    /// The kind's own test of whether this controller may interact now.
    virtual bool InternalIsInteractable(StageTimeObjectController* interactingController) = 0;
    /// The kind's action; false when the interaction did not happen.
    virtual bool DoInteract(StageTimeObjectController* interactingController) = 0;
};

}  // namespace holms
