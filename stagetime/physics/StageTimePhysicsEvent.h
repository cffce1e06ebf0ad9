#pragma once

#include <string>

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/editor/IEditModeBehaviour.h"

namespace engine
{
class GameObject;
}

namespace holms
{
class SimpleStageTimeAnimator;
class StageTimeAudioEventPlayer;
class StageTimeParticles;
class StageTimePhysics;

/// Ties a moment of a recorded simulation (a collision at physics time 1.3 s, say) to what must happen
/// at the matching clock time: a sound, a particle burst and an animator, each started there.
class StageTimePhysicsEvent : public engine::Behaviour, public IPlayModeBehaviour, public IEditModeBehaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    void PlayMode_Initialise() override {}
    void PlayMode_Link() override { UpdateEventSettings(); }
    void PlayMode_Update() override {}

    void EditMode_Initialise() {}
    void EditMode_Link() {}
    /// The edit-mode tooling's step: makes or removes the event's parts, then configures them.
    void EditMode_Update();

    /// Converts `physicsTime` to clock time through `physicsSim` and starts the optional parts there.
    void UpdateEventSettings();
    /// With `hasAudio`, makes the sound player (once) and names its groups; without, removes it.
    void UpdateAudioEditTime();
    /// Removes the particles when there is no particle blueprint.
    void UpdateParticlesEditTime();

    /// The shared parent of the created sound players, found by name or made.
    static engine::GameObject* eventParent();

    template <class V>
    void Fields(V& v)
    {
        v("physicsSim", physicsSim);
        v("physicsTime", physicsTime);
        v("collisionPoint", collisionPoint);
        v("collisionRotation", collisionRotation);
        v("stageTimeAnimator", stageTimeAnimator);
        v("stageTimeAudioEventPlayer", stageTimeAudioEventPlayer);
        v("stageTimeParticles", stageTimeParticles);
        v("stageTimeParticleSystemBlueprint", stageTimeParticleSystemBlueprint);
        v("hasAudio", hasAudio);
        v("audioEventForwards", audioEventForwards);
        v("audioEventBackwards", audioEventBackwards);
    }

    static constexpr const char* STAGE_TIME_PHYSICS_EVENT_PARENT_NAME = "StageTimePhysicsEventParent";

    engine::Ref<StageTimePhysics> physicsSim;
    /// Physics seconds into the recording.
    float physicsTime = 0.0f;
    engine::Vector3 collisionPoint{0.0f};
    engine::Quaternion collisionRotation = engine::QuaternionIdentity();
    engine::Ref<SimpleStageTimeAnimator> stageTimeAnimator;
    engine::Ref<StageTimeAudioEventPlayer> stageTimeAudioEventPlayer;
    engine::Ref<StageTimeParticles> stageTimeParticles;
    engine::Ref<engine::Blueprint> stageTimeParticleSystemBlueprint;
    bool hasAudio = false;
    std::string audioEventForwards;
    std::string audioEventBackwards;

private:
    static inline engine::Ref<engine::GameObject> _eventParent;
};

}  // namespace holms
