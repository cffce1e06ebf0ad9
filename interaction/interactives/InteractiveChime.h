#pragma once

#include <vector>

#include "engine/event/Event.h"
#include "foundation/game/CharacterIdentifier.h"
#include "interaction/interactives/ChimeType.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
/// A chime rung by a character or, by itself, by a passing controller. At the interact moment it waits
/// `signalDelay` seconds and broadcasts its type; responders of a matching type toggle their targets.
class InteractiveChime : public InteractiveObject
{
public:
    void Start() override;
    void OnDestroy() override;

    /// Controllers without a character: `willAutoActivateForJumpers`; with one:
    /// `willAutoActivateForCharacters`.
    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    /// Refused while input is blocked unless it would ring by itself for the controller; otherwise a
    /// listed character, or a controller without one when jumpers ring it.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// The use is the test: the effect waits for the interact moment.
    bool DoInteract(StageTimeObjectController* controller) override;

    bool WillInteractWith(CharacterIdentifier identifier) const;

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("willAutoActivateForJumpers", willAutoActivateForJumpers);
        v("willAutoActivateForCharacters", willAutoActivateForCharacters);
        v("willInteractWith", willInteractWith);
        v("chimeType", chimeType);
        v("signalDelay", signalDelay);
    }

    bool willAutoActivateForJumpers = true;
    bool willAutoActivateForCharacters = false;
    std::vector<CharacterIdentifier> willInteractWith{CharacterIdentifier::Cassor};
    ChimeType chimeType = ChimeType::LIGHT;
    /// Seconds from the interact moment to the broadcast.
    float signalDelay = 0.0f;

    /// A chime of this type rang.
    static inline engine::Event<ChimeType> OnActivatedChime;

private:
    void OnChimeInteractMoment(InteractiveObject* object, StageTimeObjectController* controller);
};

}  // namespace holms
