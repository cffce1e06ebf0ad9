#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleModules.h"
#include "engine/random/Random.h"

namespace engine
{
class Collider;
class GameObject;

/// A deterministic particle simulator. Everything it shows follows from its modules, its seed and the
/// steps it was asked to simulate: restarting with a fixed seed and simulating the same steps gives the
/// same particles, bit for bit. Its random draws come from its own generator, never the shared one
/// (except for drawing a fresh seed when `main.useAutoRandomSeed` is on).
///
/// Each step of `dt` seconds, in order: live particles age and move (gravity, then velocity, then a
/// collision test along the travelled segment), dead ones are removed; then the emission module emits
/// by rate and bursts for the playback time passed; then the playback time advances (wrapping at
/// `main.duration` when looping). A system only advances while it plays (by its own Update, on the
/// scaled frame time) or when asked to `Simulate`.
///
/// "With children" means this system and the systems on the objects below it that are active in the
/// hierarchy, this one first.
class ParticleSystem : public Behaviour
{
public:
    void OnEnable() override;
    void Update() override;

    void Play(bool withChildren = true);
    /// Stops advancing; the particles stay.
    void Pause(bool withChildren = true);
    /// Stops advancing and emitting; the particles stay and the next `Play` starts over.
    void Stop(bool withChildren = true);
    /// Removes every particle; the playback time stays.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }

    /// Emits `count` particles now, as the emission module would (up to `main.maxParticles`).
    void Emit(int count);
    /// Advances by `t` seconds and leaves the system paused. With `restart` the system first starts over
    /// (no particles, playback time 0, its seed drawn again). With `fixedTimeStep` the time is cut into
    /// steps of the engine's fixed step plus one shorter last step; else it is one step. A negative or
    /// non-finite `t` is ignored (the restart still happens).
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    const std::vector<Particle>& GetParticles() const { return particles; }
    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    /// Replaces every particle with these (the first `main.maxParticles` of them).
    void SetParticles(std::span<const Particle> value);
    /// Seconds into the current emission cycle.
    float GetTime() const { return time; }

    /// The hits of the last step on colliders of `other`, appended to `out`; returns how many.
    int GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& out) const;

    template <class V>
    void Fields(V& v)
    {
        v("main", main);
        v("emission", emission);
        v("shape", shape);
        v("collision", collision);
        v("subEmitters", subEmitters);
        v("trails", trails);
    }

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleCollisionModule collision;
    ParticleSubEmittersModule subEmitters;
    ParticleTrailModule trails;

    /// World acceleration of a `gravityModifier` of 1.
    static constexpr float kGravity = -9.81f;

private:
    struct Hit
    {
        ParticleCollisionEvent event;
        GameObject* object = nullptr;
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Restart();
    void Step(float dt, const std::vector<Collider*>& colliders);
    void EmitOne();
    /// Emits `count` particles at a world position (a sub-emitter firing).
    void EmitAt(const Vector3& worldPosition, int count);
    void FireSubEmitters(ParticleSystemSubEmitterType type, const Vector3& worldPosition);
    void SendCollisionMessages();
    float NextUnit();

    std::vector<Particle> particles;
    std::vector<Hit> lastHits;
    RandomState generator = RandomState::FromSeed(0);
    float time = 0.0f;
    double rateRemainder = 0.0;
    bool playing = false;
    bool paused = false;
    /// Set by `Stop` and by a restart pending from construction: the next `Play` starts over.
    bool stopped = true;
};

}  // namespace engine
