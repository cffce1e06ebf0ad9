#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/achievements/Achievement.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
/// Reports its achievement whenever its lantern receives light.
class UnlockLightLanternAchievement : public engine::Behaviour
{
public:
    /// Takes the level's lantern when none is set.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("lantern", lantern);
    }

    Achievement achievementToUnlock = Achievement::Platinum;
    engine::Ref<Lantern> lantern;

private:
    void OnReceivedLight(Lantern* lit);

    engine::Ref<Lantern> listened;
};

}  // namespace holms
