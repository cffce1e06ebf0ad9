/*
 * Runs the simulation behind the particle system: playback state, ageing and movement, bounces,
 * emission, sub-emitters and collision messages. Both `Update` and `Simulate` gather the solid
 * colliders and hand them to `Step`, which does the work in a fixed order and calls `EmitOne`,
 * through `Emit`, for new particles. `Step` fills `lastHits`, which `SendCollisionMessages` and
 * `GetCollisionEvents` read afterwards. Particles are stored in simulation space, so each exchange
 * with colliders or other systems passes through world space. The random draws of a run come from
 * `generator`, which makes their number and order part of the reproducible result.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/log/LogFormat.h"
#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
/// More fixed steps than this in one call are refused: ten minutes of the default fixed step.
constexpr double kMaxStepsPerCall = 30000.0;

/// Hits are placed this far off the surface so that the next step does not start inside it.
constexpr float kSurfaceOffset = 1e-4f;

// A sub-emitter event noted while particles are being stepped and fired once the survivors are
// packed. The position is in world space because the receiving system may simulate in a different
// space from the owner.
struct PendingEmission
{
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Death;
    Vector3 worldPosition{0.0f};
};

// Solid colliders that the given systems may hit, in walk order. That order matters when two hits
// are equally near: `Step` replaces its best hit only by a strictly nearer one, so the earlier
// collider wins.
std::vector<Collider*> SolidColliders(const std::vector<ParticleSystem*>& family)
{
    // One colliding system in the family is enough to need the list; with none, the walk over the
    // registry is skipped.
    const bool anyCollides = std::any_of(family.begin(), family.end(),
                                         [](const ParticleSystem* s) { return s->collision.enabled; });
    if (!anyCollides)
        return {};
    std::vector<Collider*> found = ActiveInWalkOrder<Collider>(Collider::Registry());
    std::erase_if(found,
                  [](const Collider* c) { return !c->enabled || c->isTrigger || c->IsBeingDestroyed(); });
    return found;
}
}  // namespace

float MinMaxCurve::Evaluate(float t, float lerp) const
{
    switch (mode)
    {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constant - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
        case ParticleSystemCurveMode::TwoCurves:
            return curve.Evaluate(t) * curveMultiplier;
    }
    // Reached only when `mode` holds a number that is none of the enumerators.
    return constant;
}

ParticleSystem* ParticleSubEmittersModule::GetSubEmitterSystem(int index) const
{
    if (index < 0 || index >= GetSubEmittersCount())
        return nullptr;
    return subEmitters[static_cast<size_t>(index)].system.Get();
}

ParticleSystemSubEmitterType ParticleSubEmittersModule::GetSubEmitterType(int index) const
{
    if (index < 0 || index >= GetSubEmittersCount())
        return ParticleSystemSubEmitterType::Birth;
    return subEmitters[static_cast<size_t>(index)].type;
}

// Starts only a system that is in the stopped state, so enabling a paused or still playing one
// again does not throw its particles away. Children are left out here; each system has its own
// `OnEnable`.
void ParticleSystem::OnEnable()
{
    if (main.playOnAwake && stopped)
        Play(false);
}

void ParticleSystem::Update()
{
    if (!playing)
        return;
    const float dt = Time::GetDeltaTime();
    // Written as a negated comparison so that a NaN frame time is refused along with zero and
    // negative ones.
    if (!(dt > 0.0f) || !std::isfinite(dt))
        return;
    Step(dt, SolidColliders({this}));
}

// Restarts the systems that were stopped and simply resumes the others. After `Pause` or
// `Simulate`, which leave `stopped` clear on a running system, playback therefore goes on from the
// current time and particles.
void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        if (system->stopped)
            system->Restart();
        system->stopped = false;
        system->playing = true;
        system->paused = false;
    }
}

// Leaves `stopped` as it is: a running system resumes at the next `Play`, while one that was
// already stopped still starts over.
void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        system->playing = false;
        system->paused = true;
    }
}

// The particles are not cleared here but by the `Restart` that the next `Play` triggers, so until
// then they can still be read.
void ParticleSystem::Stop(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        system->playing = false;
        system->paused = false;
        system->stopped = true;
    }
}

// Also drops the recorded hits, so `GetCollisionEvents` finds nothing until another step records
// some. The emission remainder and the generator carry on unchanged.
void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        system->particles.clear();
        system->lastHits.clear();
    }
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep)
{
    const std::vector<ParticleSystem*> family = Family(withChildren);
    for (ParticleSystem* system : family)
    {
        // Comes before the check of `t`, so a call with `t` of 0 is a way to reset the family and
        // leave it paused.
        if (restart)
            system->Restart();
        // Clearing `stopped` lets a later `Play` continue from the simulated state instead of
        // restarting.
        system->stopped = false;
        system->playing = false;
        system->paused = true;
    }
    if (!std::isfinite(t) || t <= 0.0f)
        return;

    // Gathered once and shared by the whole family and all the steps of this call.
    const std::vector<Collider*> colliders = SolidColliders(family);
    float rest = t;
    if (fixedTimeStep)
    {
        // A fixed step of 0 gives no whole steps, which avoids the division and leaves all of `t`
        // to the single step at the end. With a step of 0.02, a `t` of 0.05 becomes two fixed
        // steps and a rest of about 0.01.
        const float step = Time::GetFixedDeltaTime();
        // In floats, as callers that cut a time into steps themselves count them.
        const double steps = step > 0.0f ? std::floor(t / step) : 0.0;
        // Tested while the count is still a double, before the conversion to int below. The
        // restart and the pause have already taken effect when a call is refused here.
        if (steps > kMaxStepsPerCall)
        {
            LogErrorFormat(this, "{0}: cannot simulate {1} s in fixed steps of {2} s", this, t, step);
            return;
        }
        for (int i = 0; i < static_cast<int>(steps); ++i)
        {
            // The family advances in lockstep, each system taking a step before any takes the
            // next. Particles handed to a sub-emitter later in the list are therefore aged within
            // the same step.
            for (ParticleSystem* system : family)
                system->Step(step, colliders);
        }
        rest = t - static_cast<float>(steps) * step;
    }
    // Rounding can leave the rest at zero or slightly below it, and `Step` must not run backwards.
    if (rest > 0.0f)
    {
        for (ParticleSystem* system : family)
            system->Step(rest, colliders);
    }
}

void ParticleSystem::SetParticles(std::span<const Particle> value)
{
    // A negative `maxParticles` has to become 0 before the cast, as it would otherwise turn into a
    // huge unsigned limit. The span must not view this system's own list, because `assign` forbids
    // a source inside its target.
    const size_t cap = static_cast<size_t>(std::max(0, main.maxParticles));
    particles.assign(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(std::min(cap, value.size())));
}

// A null `other` matches nothing, even a hit whose object is null. Entries already in `out` are
// kept, so a caller reusing a vector clears it first.
int ParticleSystem::GetCollisionEvents(const GameObject* other,
                                       std::vector<ParticleCollisionEvent>& out) const
{
    int count = 0;
    for (const Hit& hit : lastHits)
    {
        if (hit.object == other && other)
        {
            out.push_back(hit.event);
            ++count;
        }
    }
    return count;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    std::vector<ParticleSystem*> family{this};
    if (!withChildren)
        return family;
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(false))
    {
        // The search can return this system too; skipping it keeps it from being stepped twice in
        // one pass.
        if (system != this)
            family.push_back(system);
    }
    return family;
}

// Resets the simulation only; the playing, paused and stopped flags are the callers' business.
void ParticleSystem::Restart()
{
    particles.clear();
    lastHits.clear();
    time = 0.0f;
    rateRemainder = 0.0f;
    // The shared generator is advanced only in automatic mode, so a system with a fixed seed does
    // not disturb other users of it.
    const uint32_t seed = main.useAutoRandomSeed ? Random::NextUInt32() : main.randomSeed;
    generator = RandomState::FromSeed(static_cast<int32_t>(seed));
}

void ParticleSystem::Step(float dt, const std::vector<Collider*>& colliders)
{
    // Cleared even when nothing collides, so the recorded hits belong to the latest step only.
    lastHits.clear();
    const Transform* transform = GetTransform();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const auto toWorldPoint = [&](const Vector3& p) { return local ? transform->TransformPoint(p) : p; };
    const auto toWorldDirection = [&](const Vector3& d)
    { return local ? transform->TransformDirection(d) : d; };
    const auto toSimPoint = [&](const Vector3& p) { return local ? transform->InverseTransformPoint(p) : p; };
    const auto toSimDirection = [&](const Vector3& d)
    { return local ? transform->InverseTransformDirection(d) : d; };
    // Converted on each step, so that gravity in a local-space system keeps following world down
    // while its object turns.
    const Vector3 gravity = toSimDirection(Vector3(0.0f, kGravity * main.gravityModifier, 0.0f));
    const bool collides = collision.enabled && !colliders.empty();

    std::vector<PendingEmission> pending;
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i)
    {
        // Works on a copy and writes survivors back at `kept`, which never runs ahead of `i`. The
        // list is thus packed in place, in order and without a second buffer.
        Particle p = particles[i];
        p.remainingLifetime -= dt;
        // Age is settled before movement, so a particle dying here reports its position from the
        // end of the previous step.
        if (p.remainingLifetime <= 0.0f)
        {
            pending.push_back({ParticleSystemSubEmitterType::Death, toWorldPoint(p.position)});
            continue;
        }
        // Exact for constant acceleration, so cutting a time into different steps moves a particle the
        // same (up to rounding).
        const Vector3 to = p.position + p.velocity * dt + gravity * (0.5f * dt * dt);
        // Changed after `to` was computed, since that formula needs the velocity at the start of
        // the step.
        p.velocity += gravity * dt;
        bool alive = true;
        bool hitSomething = false;
        if (collides)
        {
            const Vector3 worldFrom = toWorldPoint(p.position);
            const Vector3 travel = toWorldPoint(to) - worldFrom;
            const float length = glm::length(travel);
            RaycastHit best;
            // The length of the travel is the first search limit, so surfaces beyond this step's
            // reach are not hit. Each accepted hit then shortens the limit for the colliders that
            // follow.
            best.distance = length;
            Collider* bestCollider = nullptr;
            if (length > 0.0f)
            {
                const Ray ray(worldFrom, travel);
                for (Collider* collider : colliders)
                {
                    RaycastHit hit;
                    if (collider->Raycast(ray, hit, best.distance) &&
                        (!bestCollider || hit.distance < best.distance))
                    {
                        best = hit;
                        bestCollider = collider;
                    }
                }
            }
            if (bestCollider)
            {
                hitSomething = true;
                const Vector3 worldVelocity = toWorldDirection(p.velocity);
                // The recorded velocity is the one before the bounce, with the gravity of the
                // whole step already added.
                lastHits.push_back({{best.point, best.normal, worldVelocity, bestCollider->GetInstanceID()},
                                    bestCollider->GetGameObject()});
                // Splits the velocity at the surface: the tangential part stays, the normal part
                // is reversed and scaled by `bounce`, then `dampen` shortens the whole. For
                // velocity (3, -4, 0), normal (0, 1, 0), `bounce` 0.5 and `dampen` 0.1 this gives
                // (3, 2, 0) * 0.9 = (2.7, 1.8, 0).
                const Vector3 normalPart = best.normal * glm::dot(worldVelocity, best.normal);
                const Vector3 bounced =
                    (worldVelocity - normalPart - normalPart * collision.bounce) * (1.0f - collision.dampen);
                p.velocity = toSimDirection(bounced);
                // A particle ends its step at the surface; the time left after the hit is not
                // spent on travelling along the new direction.
                p.position = toSimPoint(best.point + best.normal * kSurfaceOffset);
                // The loss is a share of the full lifetime, not of what remains: 0.25 of a 4
                // second particle takes 1 second.
                p.remainingLifetime -= collision.lifetimeLoss * p.startLifetime;
                alive = p.remainingLifetime > 0.0f;
                pending.push_back({ParticleSystemSubEmitterType::Collision, best.point});
            }
        }
        if (!hitSomething)
            p.position = to;
        p.rotation += p.angularVelocity * dt;
        p.rotation3D += p.angularVelocity3D * dt;
        if (alive)
            particles[kept++] = p;
    }
    particles.resize(kept);

    // Uses the positions saved above, since packing may have overwritten the particles they came
    // from.
    for (const PendingEmission& emission : pending)
        FireSubEmitters(emission.type, emission.worldPosition);

    const float duration = main.duration;
    if (emission.enabled && (main.looping || time < duration))
    {
        const float rate = emission.rateOverTime * emission.rateOverTimeMultiplier;
        if (rate > 0.0f && std::isfinite(rate))
        {
            // The slack keeps a rate of 10 over a second cut into float steps at 10 particles, not 9.
            rateRemainder += static_cast<double>(rate) * dt;
            const double whole = std::floor(rateRemainder + 1e-6);
            // The fraction is carried to the next step: a rate of 10 with steps of 0.02 adds 0.2
            // each time and emits one particle every fifth step. The slack can leave the remainder
            // a hair below zero, which the next step makes up.
            rateRemainder -= whole;
            // Limited before the cast, because a very high rate could exceed the range of int.
            Emit(static_cast<int>(std::min(whole, static_cast<double>(std::max(0, main.maxParticles)))));
        }
        const float end = time + dt;
        for (const ParticleBurst& burst : emission.bursts)
        {
            // Each cycle's burst fires once, in the step whose [start, end) holds its time.
            int fires = 0;
            if (main.looping && duration > 0.0f)
            {
                // Walks the burst's times across the cycle boundary. With a duration of 5, a burst
                // at 0 and a step from 4.9 to 5.1, the time 0 lies too early but 5.0 fires; the
                // playback time then wraps to 0.1, so the burst does not fire again. The cap
                // bounds the firings when a cycle is tiny compared with the step.
                for (float at = burst.time; at < end && fires < 1000; at += duration)
                    fires += at >= time ? 1 : 0;
            }
            else if (burst.time >= time && burst.time < end && burst.time < duration)
            {
                fires = 1;
            }
            for (int f = 0; f < fires; ++f)
            {
                // Ordering the two counts lets a burst with minimum and maximum swapped still form
                // a valid range.
                const int low = std::min(burst.minCount, burst.maxCount);
                const int high = std::max(burst.minCount, burst.maxCount);
                Emit(Random::RangeFromBits(low, high + 1, generator.Next()));
            }
        }
    }

    // Advanced after emission, which needs the time at the start of the step. A system that does
    // not loop stays at `duration`, where the test `time < duration` keeps emission off.
    time += dt;
    if (main.looping && duration > 0.0f)
        time = std::fmod(time, duration);
    else
        time = std::min(time, std::max(duration, 0.0f));

    // Comes last, so handlers see the particles and playback time of the finished step.
    SendCollisionMessages();
}

// Creates one particle in the shape, or nothing when the system is full or the lifetime comes out
// as zero or less.
void ParticleSystem::EmitOne()
{
    if (static_cast<int>(particles.size()) >= main.maxParticles)
        return;
    // The four draws are taken up front whatever the settings, so switching the shape off or using
    // a constant lifetime does not shift the random sequence of later particles. A full system
    // returns before drawing.
    const float u1 = NextUnit();
    const float u2 = NextUnit();
    const float lifetimePick = NextUnit();
    const uint32_t seed = generator.Next();

    Vector3 start(0.0f);
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (shape.enabled)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * u2;
        // The square root spreads the starts evenly over the disc's area: a quarter of the draws
        // fall below 0.25 and land within half the radius, which is a quarter of the area.
        const float r = std::sqrt(u1);
        start = Vector3(std::cos(angle), std::sin(angle), 0.0f) * (r * shape.radius);
        // The spread grows with the distance from the centre: at an angle of 25 degrees the rim
        // leans by 25 and a start at half the radius by about 13. The clamp stops short of 90,
        // where the tangent runs away.
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f))) * r;
        direction = glm::normalize(Vector3(std::cos(angle) * spread, std::sin(angle) * spread, 1.0f));
    }

    const float lifetime =
        main.startLifetime.Evaluate(main.duration > 0.0f ? time / main.duration : 0.0f, lifetimePick);
    if (!(lifetime > 0.0f))
        return;

    Particle p;
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    p.position = local ? start : GetTransform()->TransformPoint(start);
    p.velocity = (local ? direction : GetTransform()->TransformDirection(direction)) * main.startSpeed;
    p.startColor = main.startColor;
    p.startLifetime = lifetime;
    p.remainingLifetime = lifetime;
    p.startSize = main.startSize;
    p.startSize3D = Vector3(main.startSize);
    p.randomSeed = seed;
    particles.push_back(p);
}

// Emits normally, then shifts the new particles from the system's own origin to the target, so
// they keep the offsets and directions of the shape.
void ParticleSystem::EmitAt(const Vector3& worldPosition, int count)
{
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Vector3 at = local ? GetTransform()->InverseTransformPoint(worldPosition) : worldPosition;
    const Vector3 origin = local ? Vector3(0.0f) : GetTransform()->GetPosition();
    // `Emit` only appends, so the new particles are those from this index on. If the cap was
    // reached there are fewer than `count`, or none.
    const size_t before = particles.size();
    Emit(count);
    for (size_t i = before; i < particles.size(); ++i)
        particles[i].position += at - origin;
}

void ParticleSystem::FireSubEmitters(ParticleSystemSubEmitterType type, const Vector3& worldPosition)
{
    if (!subEmitters.enabled)
        return;
    for (const ParticleSubEmitter& entry : subEmitters.subEmitters)
    {
        ParticleSystem* system = entry.system.Get();
        // A system never feeds itself, and one that is switched off would never age what it was given.
        if (entry.type != type || !system || system == this ||
            !system->GetGameObject()->GetActiveInHierarchy())
            continue;
        int count = 1;
        if (!system->emission.bursts.empty())
        {
            const ParticleBurst& burst = system->emission.bursts.front();
            const int low = std::min(burst.minCount, burst.maxCount);
            const int high = std::max(burst.minCount, burst.maxCount);
            // Drawn from the receiving system's generator, so the owner's random sequence does not
            // depend on what its sub-emitters are set to.
            count = Random::RangeFromBits(low, high + 1, system->generator.Next());
        }
        system->EmitAt(worldPosition, count);
    }
}

void ParticleSystem::SendCollisionMessages()
{
    if (lastHits.empty() || !collision.enabled || !collision.sendCollisionMessages)
        return;
    // The distinct objects are copied out first because a handler may call `Clear` or `Simulate`
    // on this system, which changes `lastHits`.
    std::vector<GameObject*> objects;
    for (const Hit& hit : lastHits)
    {
        if (std::find(objects.begin(), objects.end(), hit.object) == objects.end())
            objects.push_back(hit.object);
    }
    GameObject* own = GetGameObject();
    for (GameObject* other : objects)
    {
        // Counted afresh each time: a handler may add components.
        for (int i = 0; i < own->GetComponentCount(); ++i)
        {
            Component* component = own->GetComponentAt(i);
            auto* handler = dynamic_cast<IParticleCollisionHandler*>(component);
            // A handler that is not a `Behaviour` has no enabled state to ask for and is called as
            // long as it is not being destroyed.
            const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            if (handler && (!behaviour || behaviour->IsActiveAndEnabled()) && !component->IsBeingDestroyed())
                handler->OnParticleCollision(other);
        }
    }
}

// Uses up one generator output per call, so adding or moving a call changes the particles that a
// fixed seed produces.
float ParticleSystem::NextUnit()
{
    return Random::UnitFromBits(generator.Next());
}

}  // namespace engine
