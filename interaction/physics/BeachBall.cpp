/*
 * Hides the ball and plays its two sounds, both through one helper that makes the sound follow the
 * ball.
 */
#include "interaction/physics/BeachBall.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace holms
{
void BeachBall::DisableBeachBall()
{
    if (engine::GameObject* ball = beachBallObject.Get())
        ball->SetActive(false);
}

void BeachBall::PlaySpraySFX()
{
    PlayFollowingBall(ballSpraySound);
}

void BeachBall::PlayRollSFX()
{
    PlayFollowingBall(ballRollSound);
}

void BeachBall::PlayFollowingBall(const std::string& group)
{
    engine::GameObject* ball = beachBallObject.Get();
    // Once the ball is hidden, by DisableBeachBall or through a parent, later sound events do
    // nothing.
    if (!ball || !ball->GetActiveInHierarchy())
        return;
    engine::SoundBank::PlaySound3DFollowTransform(group, ball->GetTransform(), 1.0f);
}

}  // namespace holms
