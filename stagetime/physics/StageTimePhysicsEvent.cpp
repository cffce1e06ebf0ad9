/*
 * Keeps a sound, a particle effect and an animator lined up with one moment of a simulation. The
 * edit-mode step first creates or removes the parts, then UpdateEventSettings places them and sets
 * their start times; play mode runs only that last step, when linking. Start times are computed
 * from the simulation's current startTime, speed and curve, so they must be refreshed after any of
 * those change.
 */
#include "stagetime/physics/StageTimePhysicsEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "stagetime/physics/StageTimePhysics.h"

namespace holms
{
void StageTimePhysicsEvent::OnEnable()
{
    if (StageTimeAudioEventPlayer* player = stageTimeAudioEventPlayer.Get())
    {
        if (StageTimeAudioEvent* audio = player->audioEvent.Get())
            audio->SetEnabled(true);
    }
}

void StageTimePhysicsEvent::OnDisable()
{
    if (StageTimeAudioEventPlayer* player = stageTimeAudioEventPlayer.Get())
    {
        if (StageTimeAudioEvent* audio = player->audioEvent.Get())
            audio->SetEnabled(false);
    }
}

void StageTimePhysicsEvent::EditMode_Update()
{
    // Settings come last so that a sound player created in this pass gets its position and start
    // time at once.
    UpdateAudioEditTime();
    UpdateParticlesEditTime();
    UpdateEventSettings();
}

// Tries the cached reference, then a search by name, and creates an object only if both fail, so
// that events share one parent instead of each adding their own.
engine::GameObject* StageTimePhysicsEvent::eventParent()
{
    engine::GameObject* parent = _eventParent.Get();
    if (!parent)
        parent = engine::GameObject::Find(STAGE_TIME_PHYSICS_EVENT_PARENT_NAME);
    if (!parent)
        parent = engine::GameObject::Create(STAGE_TIME_PHYSICS_EVENT_PARENT_NAME);
    _eventParent = parent;
    return parent;
}

void StageTimePhysicsEvent::UpdateEventSettings()
{
    StageTimePhysics* sim = physicsSim.Get();
    if (!sim)
        return;
    // With startTime 10, speed 2 and no curve, physicsTime 1.3 becomes 1.3 / 2 + 10 = 10.65. Each
    // part also receives the simulation's time type, since that value only makes sense on the same
    // clock.
    const float sceneTime = sim->ConvertPhysicsTimeToSceneTime(physicsTime);
    if (SimpleStageTimeAnimator* animator = stageTimeAnimator.Get())
    {
        animator->SetTimeScale(sim->timeType);
        animator->SetStartTime(sceneTime);
    }
    if (StageTimeAudioEventPlayer* player = stageTimeAudioEventPlayer.Get())
    {
        player->GetTransform()->SetPosition(collisionPoint);
        player->SetTimeScale(sim->timeType);
        player->SetStartTime(sceneTime);
    }
    if (StageTimeParticles* particles = stageTimeParticles.Get())
    {
        particles->GetTransform()->SetPositionAndRotation(collisionPoint, collisionRotation);
        particles->SetTimeScale(sim->timeType);
        particles->creationTime = sceneTime;
    }
}

void StageTimePhysicsEvent::UpdateAudioEditTime()
{
    StageTimeAudioEventPlayer* player = stageTimeAudioEventPlayer.Get();
    if (!hasAudio)
    {
        if (player)
        {
            engine::Object::DestroyImmediate(player->GetGameObject());
            // Clearing the reference lets a later pass with hasAudio set build a new player.
            stageTimeAudioEventPlayer = nullptr;
        }
        return;
    }
    if (!player)
    {
        engine::GameObject* object = engine::GameObject::Create(GetName() + "_PhysicsAudioEvent");
        auto* audio = object->AddComponent<StageTimeAudioEvent>();
        player = object->AddComponent<StageTimeAudioEventPlayer>();
        player->audioEvent = audio;
        object->GetTransform()->SetParent(eventParent()->GetTransform(), true);
        stageTimeAudioEventPlayer = player;
    }
    // Group names are copied on every pass, so edits to this event also reach a player that
    // already exists.
    if (StageTimeAudioEvent* audio = player->audioEvent.Get())
    {
        audio->forwardsSoundGroup = audioEventForwards;
        audio->backwardsSoundGroup = audioEventBackwards;
    }
}

void StageTimePhysicsEvent::UpdateParticlesEditTime()
{
    // Nothing is created here: particles stay while a blueprint is assigned and are destroyed once
    // it is cleared.
    if (stageTimeParticleSystemBlueprint.Get() || !stageTimeParticles.Get())
        return;
    engine::Object::DestroyImmediate(stageTimeParticles->GetGameObject());
    stageTimeParticles = nullptr;
}

}  // namespace holms
