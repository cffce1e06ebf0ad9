#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class ParticleSystem;

enum class ParticleSystemCurveMode : int32_t
{
    Constant = 0,
    Curve = 1,
    TwoCurves = 2,
    TwoConstants = 3,
};
ENUM_NAMES(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants)

/// A value that is a constant, a random pick between two constants, or a curve over the system's
/// normalised playback time (times `curveMultiplier`). `constant` is also the upper constant.
struct MinMaxCurve
{
    /// The value at normalised playback time `t` (0..1) for a random pick `lerp` (0..1).
    float Evaluate(float t, float lerp) const;

    static MinMaxCurve FromConstant(float value)
    {
        MinMaxCurve result;
        result.constant = value;
        return result;
    }

    template <class V>
    void Fields(V& v)
    {
        v("mode", mode);
        v("constant", constant);
        v("constantMin", constantMin);
        v("curve", curve);
        v("curveMultiplier", curveMultiplier);
    }

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 1.0f;
};

enum class ParticleSystemSimulationSpace : int32_t
{
    Local = 0,
    World = 1,
};
ENUM_NAMES(ParticleSystemSimulationSpace, Local, World)

struct ParticleMainModule
{
    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
        v("looping", looping);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("useAutoRandomSeed", useAutoRandomSeed);
        v("randomSeed", randomSeed);
        v("playOnAwake", playOnAwake);
        v("prewarm", prewarm);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("maxParticles", maxParticles, 0, kMaxParticles); }
    /// Every live particle is stepped each frame.
    static constexpr int32_t kMaxParticles = 100000;

    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    MinMaxCurve startLifetime = MinMaxCurve::FromConstant(5.0f);
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    float gravityModifier = 0.0f;
    int32_t maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// When set, every restart draws a new seed from the shared generator, so no two plays match.
    bool useAutoRandomSeed = true;
    /// The seed of every restart when `useAutoRandomSeed` is off.
    uint32_t randomSeed = 0;
    bool playOnAwake = true;
    /// Kept as set: the stand-in does not pre-simulate a loop when it starts playing.
    bool prewarm = false;
};

struct ParticleBurst
{
    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("minCount", minCount);
        v("maxCount", maxCount);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("minCount", minCount, 0, ParticleMainModule::kMaxParticles);
        bounds("maxCount", maxCount, 0, ParticleMainModule::kMaxParticles);
    }

    /// Seconds into each emission cycle.
    float time = 0.0f;
    int32_t minCount = 30;
    int32_t maxCount = 30;
};

struct ParticleEmissionModule
{
    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
        v("rateOverTimeMultiplier", rateOverTimeMultiplier);
        v("bursts", bursts);
    }

    bool enabled = true;
    /// Particles per second (times `rateOverTimeMultiplier`).
    float rateOverTime = 10.0f;
    float rateOverTimeMultiplier = 1.0f;
    std::vector<ParticleBurst> bursts;
};

/// Particles start inside a disc of `radius` across the local X-Y plane and fly along local +Z,
/// spread outwards by up to `angle` degrees at the disc's rim.
struct ParticleShapeModule
{
    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("angle", angle);
        v("radius", radius);
    }

    bool enabled = true;
    float angle = 25.0f;
    float radius = 1.0f;
};

/// Particles, as points, collide with the enabled solid colliders of the loaded scenes.
struct ParticleCollisionModule
{
    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("sendCollisionMessages", sendCollisionMessages);
        v("bounce", bounce);
        v("dampen", dampen);
        v("lifetimeLoss", lifetimeLoss);
    }

    bool enabled = false;
    /// Tells the handlers on the system's object which objects were hit (see
    /// `IParticleCollisionHandler`), after every step with hits.
    bool sendCollisionMessages = false;
    /// Fraction of the speed along the normal kept by the bounce.
    float bounce = 1.0f;
    /// Fraction of the speed lost in a hit.
    float dampen = 0.0f;
    /// Fraction of the start lifetime lost in a hit.
    float lifetimeLoss = 0.0f;
};

enum class ParticleSystemSubEmitterType : int32_t
{
    Birth = 0,
    Collision = 1,
    Death = 2,
    Trigger = 3,
    Manual = 4,
};
ENUM_NAMES(ParticleSystemSubEmitterType, Birth, Collision, Death, Trigger, Manual)

struct ParticleSubEmitter
{
    template <class V>
    void Fields(V& v)
    {
        v("system", system);
        v("type", type);
    }

    Ref<ParticleSystem> system;
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Birth;
};

/// Systems that emit where a particle of the owner hits something (collision) or dies (death): their
/// first burst's count, or one particle when they have no burst. Birth, trigger and manual entries are
/// kept but never fire in this stand-in.
struct ParticleSubEmittersModule
{
    int GetSubEmittersCount() const { return static_cast<int>(subEmitters.size()); }
    /// Null for an index out of range or a system that is gone.
    ParticleSystem* GetSubEmitterSystem(int index) const;
    /// `Birth` for an index out of range.
    ParticleSystemSubEmitterType GetSubEmitterType(int index) const;

    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("subEmitters", subEmitters);
    }

    bool enabled = false;
    std::vector<ParticleSubEmitter> subEmitters;
};

/// Trails drawn behind particles. Headless nothing is drawn; the widths are kept for the game to read.
struct ParticleTrailModule
{
    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("sizeAffectsWidth", sizeAffectsWidth);
        v("widthOverTrailMultiplier", widthOverTrailMultiplier);
    }

    bool enabled = false;
    /// Whether a trail's width follows its particle's size.
    bool sizeAffectsWidth = true;
    float widthOverTrailMultiplier = 1.0f;
};

}  // namespace engine
