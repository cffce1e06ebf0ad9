/*
 * Drives particle systems and the things that follow them: recolouring live particles, switching
 * and prewarming systems, mirroring particles with blueprint copies and drawing a line trail. The
 * colouring code copies the live particles into a buffer kept between frames, edits the copy and
 * hands the live part back through SetParticles. PerParticleDistanceGradient passes itself to its
 * helper as the provider, so its Update leads back into its own GetColor for each live particle.
 * SetChildCloudAlpha only writes alpha and the active state; the cloud applies that alpha in its
 * own LateUpdate.
 */
#include "interaction/effects/ParticleComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
engine::Color32 TruncatedColor32(const engine::Vector4& colour)
{
    // The fraction is cut off before the clamp: 0.5 gives 127, 2.0 gives 510 and is held at 255,
    // and -0.1 gives -25 and is held at 0.
    const auto channel = [](float value)
    { return static_cast<uint8_t>(std::clamp(static_cast<int>(value * 255.0f), 0, 255)); };
    return engine::Color32(channel(colour.x), channel(colour.y), channel(colour.z), channel(colour.w));
}

// Grows the buffer and never shrinks it, so entries past the live count may be left over from a
// busier frame. Callers must go by the live count, not by particles.size().
void PerParticleDataHelper::CheckParticleSize(const engine::ParticleSystem& particleSystem)
{
    const size_t live = particleSystem.GetParticles().size();
    if (particles.size() < live)
        particles.resize(live);
}

void PerParticleDataHelper::UpdateColor(engine::ParticleSystem& particleSystem, ParticleColourChannel channel,
                                        IPerParticleColorProvider& provider)
{
    CheckParticleSize(particleSystem);
    if (channel == ParticleColourChannel::CUSTOM_CHANNEL_1 ||
        channel == ParticleColourChannel::CUSTOM_CHANNEL_2)
    {
        // The custom streams take their own path and return, leaving startColor untouched.
        UpdateChannel(particleSystem, channel == ParticleColourChannel::CUSTOM_CHANNEL_1 ? 1 : 2, provider);
        return;
    }
    const auto& live = particleSystem.GetParticles();
    std::copy(live.begin(), live.end(), particles.begin());
    for (size_t i = 0; i < live.size(); ++i)
        particles[i].startColor = TruncatedColor32(provider.GetColor(particleSystem, particles[i]));
    // The span stops at the live count, which keeps leftover entries at the buffer's end from
    // being written back as particles.
    particleSystem.SetParticles(std::span<const engine::Particle>(particles.data(), live.size()));
}

// Expects particles to hold at least the live count already, as std::copy does not grow its
// destination; UpdateColor ensures this through CheckParticleSize. The provider is given the
// copied particle, whose custom stream still has its old value at that moment.
void PerParticleDataHelper::UpdateChannel(engine::ParticleSystem& particleSystem, int stream,
                                          IPerParticleColorProvider& provider)
{
    const auto& live = particleSystem.GetParticles();
    customData.clear();
    for (const engine::Particle& particle : live)
        customData.push_back(stream == 1 ? particle.customData1 : particle.customData2);
    std::copy(live.begin(), live.end(), particles.begin());
    for (size_t i = 0; i < live.size(); ++i)
    {
        customData[i] = provider.GetColor(particleSystem, particles[i]);
        (stream == 1 ? particles[i].customData1 : particles[i].customData2) = customData[i];
    }
    particleSystem.SetParticles(std::span<const engine::Particle>(particles.data(), live.size()));
}

void PerParticleDistanceGradient::Update()
{
    for (const auto& system : particleSystems)
    {
        if (engine::ParticleSystem* target = system.Get())
            particleHelper.UpdateColor(*target, customChannel, *this);
    }
}

engine::Vector4 PerParticleDistanceGradient::GetColor(const engine::ParticleSystem& particleSystem,
                                                      const engine::Particle& particle)
{
    const engine::Vector3 point = particle.position + particleSystem.GetTransform()->GetPosition();
    // Starts at the largest float so that a live object's distance replaces it. Dead references
    // are skipped, and the clamp below keeps the gradient's input within 0..1 however far away the
    // nearest object is.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& tracked : objectsToTrack)
    {
        if (const engine::Transform* transform = tracked.Get())
            nearest = std::min(nearest, engine::Distance(point, transform->GetPosition()));
    }
    const float t = std::clamp(distanceRange.GetParam(nearest), 0.0f, 1.0f);
    const engine::Color c = gradient.Evaluate(t);
    return engine::Vector4(c.r, c.g, c.b, c.a);
}

void ParticleCloudColour::LateUpdate()
{
    // Looked up only while the reference is empty, so a system assigned in the fields takes
    // precedence over one on this object.
    if (!m_System)
        m_System.Reset(GetComponent<engine::ParticleSystem>());
    engine::ParticleSystem* system = m_System.Get();
    if (!system)
        return;
    // Sized by the system's maximum rather than the live count, so the buffer need not grow as the
    // cloud fills. The max with 0 matters because a negative int cast to size_t would become a
    // huge size.
    if (m_Particles.size() < static_cast<size_t>(std::max(system->main.maxParticles, 0)))
        m_Particles.resize(static_cast<size_t>(system->main.maxParticles));
    const auto& live = system->GetParticles();
    // Bounded by both sizes, so the copy cannot run past the buffer if there are more live
    // particles than maxParticles allowed for.
    const size_t count = std::min(live.size(), m_Particles.size());
    std::copy(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(count), m_Particles.begin());
    engine::Color s = shadowColour();
    // Both ends get the same alpha, replacing that of the named colours, so height changes the
    // colour but not the opacity.
    s.a = alpha;
    engine::Color h = highlightColour();
    h.a = alpha;
    const float k = m_Drift * _CloudRadius * GetTransform()->GetLocalScale().y;
    for (size_t i = 0; i < count; ++i)
    {
        const engine::Color c = engine::Lerp(s, h, k + m_Particles[i].position.y);
        m_Particles[i].startColor = TruncatedColor32(engine::Vector4(c.r, c.g, c.b, c.a));
    }
    system->SetParticles(std::span<const engine::Particle>(m_Particles.data(), count));
}

// The base LateUpdate reaches this through the virtual getter, so only the choice of colours
// differs from a plain cloud. A lerp of 0 gives the first colour and 1 the second.
engine::Color ParticleCloudColourLerp::highlightColour() const
{
    return engine::Lerp(highlight.colour(), highlight2.colour(), lerp);
}

engine::Color ParticleCloudColourLerp::shadowColour() const
{
    return engine::Lerp(shadow.colour(), shadow2.colour(), lerp);
}

void SetChildCloudAlpha::Start()
{
    // A list filled in beforehand is used as it stands. Otherwise the children are gathered once,
    // here, so clouds added later are not picked up.
    if (!clouds.empty())
        return;
    for (ParticleCloudColour* cloud : GetGameObject()->GetComponentsInChildren<ParticleCloudColour>(true))
        clouds.emplace_back(cloud);
}

void SetChildCloudAlpha::LateUpdate()
{
    for (const auto& entry : clouds)
    {
        ParticleCloudColour* cloud = entry.Get();
        if (!cloud)
            continue;
        cloud->alpha = alpha;
        // Set on each pass for both cases, so a hidden cloud is switched back on when alpha rises
        // above 0.
        cloud->GetGameObject()->SetActive(alpha > 0.0f);
    }
}

// Applies the flag without comparing: both flags start out false, so Update alone would see no
// change and leave a system that is already playing untouched.
void TriggerParticleSystem::Start()
{
    UpdateParticles();
}

void TriggerParticleSystem::Update()
{
    if (isPlaying != lastIsPlaying)
        UpdateParticles();
}

void TriggerParticleSystem::UpdateParticles()
{
    // Recorded before the early return, so a missing system is not looked up again each frame,
    // only at the next change of the flag.
    lastIsPlaying = isPlaying;
    engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    if (!system)
        return;
    if (isPlaying)
        system->Play();
    else
        system->Stop();
    system->emission.enabled = isPlaying;
    // Runs for starting as well as stopping, and also for the first call from Start.
    if (clearOnChange)
        StartRoutine(ClearRoutine());
}

// The wait lets the rest of the frame finish before the particles are wiped. The component is
// looked up after the wait, since it may have gone in the meantime.
engine::Routine TriggerParticleSystem::ClearRoutine()
{
    co_await engine::WaitForEndOfFrame{};
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>())
        system->Clear();
}

void BlueprintParticles::Update()
{
    engine::ParticleSystem* system = particleSystem.Get();
    if (!blueprint || !system)
        return;
    // A changed blueprint makes the old copies useless, so all slots are destroyed and rebuilt
    // below. reset does the same on demand and is a one-shot flag, lowered here.
    if (reset || blueprint != lastBlueprint)
    {
        for (const auto& child : children)
            SceneObjectUtils::SafeDestroy(child.Get());
        children.clear();
        randomSeeds.clear();
        ps.clear();
        reset = false;
        lastBlueprint = blueprint;
    }
    const auto& live = system->GetParticles();
    if (ps.size() < live.size())
        ps.resize(live.size());
    std::copy(live.begin(), live.end(), ps.begin());
    // children and randomSeeds are matched by index and grow to the highest live count seen since
    // the last reset. After 8 live particles drop to 5, the loop still visits slots 5 to 7 in
    // order to hide them.
    if (children.size() < live.size())
        children.resize(live.size());
    if (randomSeeds.size() < children.size())
        randomSeeds.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i)
    {
        // Also refills a slot whose copy was destroyed elsewhere or could not be made on an
        // earlier frame.
        if (!children[i])
        {
            engine::GameObject* copy = SceneObjectUtils::CreateFromBlueprint(blueprint.Get());
            if (copy)
                copy->GetTransform()->SetParent(GetTransform(), true);
            children[i].Reset(copy);
        }
        engine::GameObject* child = children[i].Get();
        if (!child)
            continue;
        if (i >= live.size())
        {
            child->SetActive(false);
            // Forgetting the seed makes the next particle in this slot count as new, so its trail
            // starts empty.
            randomSeeds[i].reset();
            continue;
        }
        const engine::Particle& particle = ps[i];
        // Slots are reused, and a different random seed shows that this one now stands for another
        // particle. The trail left by the previous one is dropped.
        if (!randomSeeds[i] || *randomSeeds[i] != particle.randomSeed)
        {
            if (engine::TrailRenderer* trail = child->GetComponentInChildren<engine::TrailRenderer>(true))
                trail->Clear();
        }
        engine::Transform* transform = child->GetTransform();
        transform->SetPosition(particle.position);
        transform->SetLocalScale(engine::Vector3(particle.startSize));
        child->SetActive(particle.startSize > 0.0f);
        transform->SetRotation(engine::QuaternionFromEuler(particle.rotation3D));
        randomSeeds[i] = particle.randomSeed;
    }
}

void ParticleLoopPrewarm::Start()
{
    ps.Reset(GetComponent<engine::ParticleSystem>());
    if (engine::ParticleSystem* system = ps.Get())
        system->main.looping = true;
    Restart();
}

// Works only after Start has filled ps; before that it returns at once. The old particles are
// stopped and cleared first, so Play carries on from the simulated loop alone.
void ParticleLoopPrewarm::Restart()
{
    engine::ParticleSystem* system = ps.Get();
    if (!system)
        return;
    system->Stop();
    system->Clear();
    system->main.prewarm = usePrewarm;
    system->Simulate(system->main.duration, true, true, true);
    system->Play();
}

StageTimeParticles* ParticlePoolManager::CreateParticles(const engine::Vector3& position,
                                                         const StageTimeParticles* blueprint)
{
    StageTimeParticles* copy = SceneObjectUtils::CreateFromBlueprint(blueprint, GetTransform());
    // The copy is made under this manager, so position is read in the manager's local space, not
    // the world's.
    if (copy)
        copy->GetTransform()->SetLocalPosition(position);
    return copy;
}

void TrailRendererLocal::Start()
{
    myLine.Reset(GetComponent<engine::LineRenderer>());
    // Must be off before points are added, because they are local positions. The trail lines up
    // with the followed object when that object is a direct child of the line's object.
    if (engine::LineRenderer* line = myLine.Get())
        line->useWorldSpace = false;
    Reset();
}

// Empties the line and starts it again from the followed object's current place, which also resets
// the point that Update measures from.
void TrailRendererLocal::Reset()
{
    if (engine::LineRenderer* line = myLine.Get())
        line->SetPositionCount(0);
    if (const engine::Transform* followed = objToFollow.Get())
        AddPoint(followed->GetLocalPosition());
}

void TrailRendererLocal::Update()
{
    const engine::Transform* followed = objToFollow.Get();
    if (!followed)
        return;
    const engine::Vector3 p = followed->GetLocalPosition();
    // Measured from the last added point, not the last frame, so slow movement adds up. With
    // distIncrement 0.1 and straight steps of 0.04, the third step (0.12) adds a point.
    if (engine::Distance(p, lastPosition) > distIncrement)
        AddPoint(p);
}

void TrailRendererLocal::AddPoint(const engine::Vector3& position)
{
    if (engine::LineRenderer* line = myLine.Get())
    {
        const int count = line->GetPositionCount() + 1;
        line->SetPositionCount(count);
        line->SetPosition(count - 1, position);
        // With maxPositions 10, the 11th point pushes out the oldest. A negative maximum is
        // ignored by TruncatePositions, so the trail then grows without limit.
        if (limitTrailLength && count > maxPositions)
            TruncatePositions(maxPositions);
    }
    lastPosition = position;
}

void TrailRendererLocal::TruncatePositions(int count)
{
    engine::LineRenderer* line = myLine.Get();
    if (!line || count < 0)
        return;
    const auto& points = line->GetPositions();
    if (static_cast<int>(points.size()) <= count)
        return;
    // The kept points are copied into a vector of their own before the line's are replaced. From
    // 11 points and a count of 10, indices 1 to 10 remain.
    line->SetPositions(std::vector<engine::Vector3>(points.end() - count, points.end()));
}

}  // namespace holms
