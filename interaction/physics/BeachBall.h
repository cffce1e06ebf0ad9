#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace holms
{
/// The beach-ball prop's animation events: hide the ball, and its spray and roll sounds.
class BeachBall : public engine::Behaviour
{
public:
    void DisableBeachBall();
    void PlaySpraySFX();
    void PlayRollSFX();

    template <class V>
    void Fields(V& v)
    {
        v("ballSpraySound", ballSpraySound);
        v("ballRollSound", ballRollSound);
        v("beachBallObject", beachBallObject);
    }

    std::string ballSpraySound = "Hose_Event_BeachBallSpray";
    std::string ballRollSound = "Hose_Event_BeachBallMove";
    engine::Ref<engine::GameObject> beachBallObject;

private:
    void PlayFollowingBall(const std::string& group);
};

}  // namespace holms
