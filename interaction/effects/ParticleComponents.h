#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/math/FloatRange.h"
#include "interaction/lightphobic/LightPhobicVineData.h"
#include "rendering/lighting/SceneNamedColour.h"
#include "stagetime/particles/StageTimeParticles.h"

namespace holms
{
/// Gives a colour for each particle of a system.
class IPerParticleColorProvider
{
public:
    virtual ~IPerParticleColorProvider() = default;
    virtual engine::Vector4 GetColor(const engine::ParticleSystem& particleSystem,
                                     const engine::Particle& particle) = 0;
};

/// Colours the live particles of a system from a provider, into their start colour or a custom stream.
/// Its buffers are reused from call to call.
class PerParticleDataHelper
{
public:
    void UpdateColor(engine::ParticleSystem& particleSystem, ParticleColourChannel channel,
                     IPerParticleColorProvider& provider);
    void CheckParticleSize(const engine::ParticleSystem& particleSystem);
    /// `stream` is 1 or 2.
    void UpdateChannel(engine::ParticleSystem& particleSystem, int stream,
                       IPerParticleColorProvider& provider);

    std::vector<engine::Particle> particles;
    std::vector<engine::Vector4> customData;
};

/// A colour by 8 bits a channel, each channel × 255 truncated (and held to 0..255).
engine::Color32 TruncatedColor32(const engine::Vector4& colour);

/// Colours particles by their distance to the nearest tracked object, along a gradient.
class PerParticleDistanceGradient : public engine::Behaviour, public IPerParticleColorProvider
{
public:
    void Update() override;
    engine::Vector4 GetColor(const engine::ParticleSystem& particleSystem,
                             const engine::Particle& particle) override;

    template <class V>
    void Fields(V& v)
    {
        v("objectsToTrack", objectsToTrack);
        v("particleSystems", particleSystems);
        v("customChannel", customChannel);
        v("gradient", gradient);
        v("distanceRange", distanceRange);
    }

    std::vector<engine::Ref<engine::Transform>> objectsToTrack;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    ParticleColourChannel customChannel = ParticleColourChannel::StartingColor;
    engine::Gradient gradient;
    FloatRange distanceRange{1.0f, 3.0f};
    PerParticleDataHelper particleHelper;
};

/// Shades a cloud's particles from the level's shadow colour at its bottom to its highlight colour at
/// its top.
class ParticleCloudColour : public engine::Behaviour
{
public:
    void LateUpdate() override;
    virtual engine::Color highlightColour() const { return highlight.colour(); }
    virtual engine::Color shadowColour() const { return shadow.colour(); }

    template <class V>
    void Fields(V& v)
    {
        v("m_System", m_System);
        v("m_Drift", m_Drift);
        v("alpha", alpha);
        v("_CloudRadius", _CloudRadius);
        v("highlight", highlight);
        v("shadow", shadow);
    }

    engine::Ref<engine::ParticleSystem> m_System;
    std::vector<engine::Particle> m_Particles;
    float m_Drift = 0.85f;
    float alpha = 1.0f;
    float _CloudRadius = 60.0f;
    SceneNamedColour highlight{"CloudHighlight"};
    SceneNamedColour shadow{"CloudShadow"};
};

/// A cloud whose colours are blended between two pairs of named colours.
class ParticleCloudColourLerp : public ParticleCloudColour
{
public:
    engine::Color highlightColour() const override;
    engine::Color shadowColour() const override;

    template <class V>
    void Fields(V& v)
    {
        ParticleCloudColour::Fields(v);
        v("highlight2", highlight2);
        v("shadow2", shadow2);
        v("lerp", lerp);
    }

    SceneNamedColour highlight2{"CloudHighlight"};
    SceneNamedColour shadow2{"CloudShadow"};
    float lerp = 0.0f;
};

/// Sets the opacity of a set of clouds, and hides a cloud whose opacity is 0.
class SetChildCloudAlpha : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("clouds", clouds);
        v("alpha", alpha);
    }

    std::vector<engine::Ref<ParticleCloudColour>> clouds;
    float alpha = 0.0f;
};

/// Plays or stops its system by an animated flag.
class TriggerParticleSystem : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void UpdateParticles();

    template <class V>
    void Fields(V& v)
    {
        v("isPlaying", isPlaying);
        v("clearOnChange", clearOnChange);
    }

    bool isPlaying = false;
    bool clearOnChange = false;
    bool lastIsPlaying = false;

private:
    engine::Routine ClearRoutine();
};

/// Puts a copy of a blueprint on every live particle of a system: placed, sized and turned as the
/// particle. Copies of slots no longer alive are deactivated, not destroyed.
class BlueprintParticles : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint);
        v("particleSystem", particleSystem);
        v("reset", reset);
    }

    engine::Ref<engine::Blueprint> blueprint;
    engine::Ref<engine::Blueprint> lastBlueprint;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Ref<engine::GameObject>> children;
    std::vector<std::optional<uint32_t>> randomSeeds;
    std::vector<engine::Particle> ps;
    bool reset = false;
};

/// Restarts a looping system already simulated through one full loop.
class ParticleLoopPrewarm : public engine::Behaviour
{
public:
    void Start() override;
    void Restart();

    template <class V>
    void Fields(V& v)
    {
        v("usePrewarm", usePrewarm);
    }

    engine::Ref<engine::ParticleSystem> ps;
    bool usePrewarm = false;
};

/// Makes copies of stage-time particle blueprints under itself on request.
class ParticlePoolManager : public SingletonBehaviour<ParticlePoolManager>
{
public:
    StageTimeParticles* CreateParticles(const engine::Vector3& position, const StageTimeParticles* blueprint);
};

/// A line trail of a followed object, kept in the line's local space: a point every `distIncrement`.
class TrailRendererLocal : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void Reset();
    void AddPoint(const engine::Vector3& position);
    /// Keeps the last `count` points.
    void TruncatePositions(int count);

    template <class V>
    void Fields(V& v)
    {
        v("objToFollow", objToFollow);
        v("distIncrement", distIncrement);
        v("limitTrailLength", limitTrailLength);
        v("maxPositions", maxPositions);
    }

    engine::Ref<engine::Transform> objToFollow;
    engine::Ref<engine::LineRenderer> myLine;
    float distIncrement = 0.1f;
    engine::Vector3 lastPosition{0.0f};
    bool limitTrailLength = false;
    int maxPositions = 10;
};

}  // namespace holms
