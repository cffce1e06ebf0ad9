#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/game/CharacterIdentifier.h"
#include "foundation/time/TimeType.h"
#include "input/InputManager.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class Character;

/// A panel that starts the alternative glitch time when a character uses it: input is blocked, at the
/// interact moment the character's animation freezes and glitch time begins; the next interact press
/// leaves glitch time and lets the animation run to its end. No panel can be used during glitch time.
class InteractiveGlitchPanel : public InteractiveObject
{
public:
    void Start() override;
    void OnDestroy() override;

    bool WillAutoActivateForController(StageTimeObjectController*) override { return false; }
    /// Not during glitch time; otherwise a listed character.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// Raises `OnActivatedGlitchMode` when usable.
    bool DoInteract(StageTimeObjectController* controller) override;

    bool WillInteractWith(CharacterIdentifier identifier) const;
    /// Consumes an interact press during the glitch time this panel started: glitch time ends and the
    /// character's animation resumes. Anything else goes on to other handlers.
    bool HandleOnPressedInteractionButton(InputManager::Interaction action);

    Character* GetActivatingCharacter() const { return activatingCharacter.Get(); }

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("willInteractWith", willInteractWith);
        v("timeControlType", timeControlType);
        v("animator", animator);
        v("triggerOnExitGlitchTimeAnimation", triggerOnExitGlitchTimeAnimation);
    }

    std::vector<CharacterIdentifier> willInteractWith{CharacterIdentifier::Cassor};
    /// Authoring only.
    TimeType timeControlType = TimeType::AltTime_Glitch;
    engine::Ref<engine::Animator> animator;
    int32_t triggerOnExitGlitchTimeAnimation = static_cast<int32_t>(0xb16bd083u);

    /// A panel started glitch mode.
    static inline engine::Event<InteractiveGlitchPanel*> OnActivatedGlitchMode;

private:
    void OnPanelUsed(InteractiveObject* object, StageTimeObjectController* controller);
    void OnPanelInteractMoment(InteractiveObject* object, StageTimeObjectController* controller);

    /// The character frozen in glitch time; none outside it.
    engine::Ref<Character> activatingCharacter;
};

}  // namespace holms
