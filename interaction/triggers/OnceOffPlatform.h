#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "stagetime/clock/ConfigurableStartTimeSceneObject.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
enum class CharacterIdentifier : int32_t;
class StageTimeObjectController;

/// A platform that one character may use only once in a time window. It is a character's time while
/// that character's enabled-time object reads off. While the character has not reached its break point
/// the platform's animation is scheduled for the break point; once the character passes it the schedule
/// stays, the animation plays and the platform is used up (activated). Scrubbing back before the
/// scheduled moment reopens it.
class OnceOffPlatform : public engine::Behaviour, public IActivated
{
public:
    /// The moment the platform's animation is scheduled for when it is nobody's time: never reached.
    static constexpr float kNeverTime = 99999.0f;

    void Update() override;

    bool isActivated() const override { return _isActivated; }
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    bool OdileTime() const;
    bool CassorTime() const;
    /// Odile: `OdileTime`, Cassor: `CassorTime`, anyone else false.
    bool IsInTimeForCharacter(CharacterIdentifier character) const;
    /// Not used up and in time for that character.
    bool IsOpenFor(CharacterIdentifier character) const;
    bool IsOpenForOdile() const;
    bool IsOpenForCassor() const;

    template <class V>
    void Fields(V& v)
    {
        v("odileController", odileController);
        v("cassorController", cassorController);
        v("odileBreakPoint", odileBreakPoint);
        v("cassorBreakPoint", cassorBreakPoint);
        v("odileEnabledTime", odileEnabledTime);
        v("cassorEnabledTime", cassorEnabledTime);
        v("animationTrigger", animationTrigger);
        v("_isActivated", _isActivated);
    }

    /// Filled from the registered characters when empty.
    engine::Ref<StageTimeObjectController> odileController;
    engine::Ref<StageTimeObjectController> cassorController;
    StageTimeHoldSyncPoint odileBreakPoint;
    StageTimeHoldSyncPoint cassorBreakPoint;
    engine::Ref<SimpleActivatedSceneObject> odileEnabledTime;
    engine::Ref<SimpleActivatedSceneObject> cassorEnabledTime;
    /// The time-following component (usually the platform's animation) whose start time is moved.
    ConfigurableStartTimeSceneObject animationTrigger;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;

private:
    void FillControllers();
};

}  // namespace holms
