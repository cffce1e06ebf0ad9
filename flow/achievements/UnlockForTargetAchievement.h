#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "flow/achievements/Achievement.h"
#include "flow/achievements/AchievementsManager.h"

namespace holms
{
/// Base of the achievement components that watch one object of the level: a static event names the
/// object it happened to, and when that is the watched one (by default the one on the same object) the
/// achievement is reported. Listens from creation to destruction.
template <class Target>
class UnlockForTargetAchievement : public engine::Behaviour
{
public:
    void Awake() override
    {
        engine::Ref<Target>& target = Watched();
        if (!target)
            target = GetGameObject()->template GetComponent<Target>();
        Source().Add(this, &UnlockForTargetAchievement::OnRaised);
        subscribed = true;
    }

    void OnDestroy() override
    {
        if (subscribed)
            Source().Remove(this, &UnlockForTargetAchievement::OnRaised);
        subscribed = false;
    }

    Achievement achievementToUnlock = Achievement::Platinum;

protected:
    virtual engine::Ref<Target>& Watched() = 0;
    virtual engine::Event<Target*>& Source() const = 0;

private:
    void OnRaised(Target* target)
    {
        if (target && target == Watched().Get())
            UnlockAchievementIfManaged(achievementToUnlock);
    }

    bool subscribed = false;
};

}  // namespace holms
