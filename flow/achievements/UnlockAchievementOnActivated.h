#pragma once

#include "flow/achievements/Achievement.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"

namespace holms
{
/// Reports its achievement whenever its own activation flag becomes activated.
class UnlockAchievementOnActivated : public SimpleActivatedSceneObject
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        SimpleActivatedSceneObject::Fields(v);
        v("achievementToUnlock", achievementToUnlock);
    }

    Achievement achievementToUnlock = Achievement::Platinum;

private:
    void Unlock();

    bool subscribed = false;
};

}  // namespace holms
