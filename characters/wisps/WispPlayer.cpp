/*
 * Spawns wisp objects and moves them along recorded trails under two kinds of clock. The shared
 * base makes the object, its spawn data and its list of lifetime components; both players pass the
 * interpolated trail point through the spawn's transform to get a local position. The real-time
 * player adds up frame time and keeps a list of flying wisps. The scene-time player lays out its
 * spawns once, then works out from the clock which records are alive, creating and destroying
 * objects as they enter and leave that span.
 */
#include "characters/wisps/WispPlayer.h"

#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/collections/ListAccess.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
const engine::Vector3 kForward(0.0f, 0.0f, 1.0f);
// How far back along the trail the stage-time player looks to find a wisp's heading.
constexpr float kHeadingLookBack = 0.03f;
}  // namespace

// ---------------------------------------------------------------------------------------------------
// WispPlayer

void WispPlayer::SetData(const WispData& data)
{
    // The real-time player reads `deathTime` each frame, so a change reaches wisps already flying;
    // scheduled records keep the death time computed when they were laid out.
    deathTime = data.deathTime;
    wisps = data.data;
}

const std::vector<TrailData>* WispPlayer::Trails() const
{
    const WispSavedData* set = wisps.Get();
    return set ? &set->trails : nullptr;
}

bool WispPlayer::HasTrails() const
{
    const std::vector<TrailData>* trails = Trails();
    return trails && !trails->empty();
}

engine::Transform* WispPlayer::SpawnWispObject()
{
    const engine::Blueprint* blueprint = trailBlueprint.Get();
    if (!blueprint)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(blueprint, GetTransform());
    return copy ? copy->GetTransform() : nullptr;
}

std::vector<engine::Ref<engine::Component>> WispPlayer::LifetimeComponents(engine::Transform* wisp)
{
    std::vector<engine::Ref<engine::Component>> found;
    if (!wisp)
        return found;
    // `IWisp` is a separate interface, so each one is cast across to its component, whose handle
    // can tell when it is gone. `UpdateLifetimes` casts back and skips those that are.
    for (IWisp* component : wisp->GetComponentsInChildren<IWisp>(true))
        found.emplace_back(dynamic_cast<engine::Component*>(component));
    return found;
}

void WispPlayer::TurnTowards(engine::Transform& wisp, const engine::Vector3& d, float step)
{
    // A wisp that has not moved has no direction to normalize, so it keeps its heading.
    if (engine::SqrMagnitude(d) <= 0.0f)
        return;
    // The heading is the rotated forward axis. The new rotation is built from forward again rather
    // than added to the old one, so any roll the wisp had is not carried over.
    const engine::Vector3 current = wisp.GetLocalRotation() * kForward;
    wisp.SetLocalRotation(
        engine::QuaternionFromToRotation(kForward, engine::Slerp(current, engine::Normalized(d), step)));
}

void WispPlayer::UpdateLifetimes(const std::vector<engine::Ref<engine::Component>>& subBehaviours,
                                 float timeAlive, const IWispSpawnData& spawnData, const TrailData& trail,
                                 float deathTimer)
{
    for (const engine::Ref<engine::Component>& handle : subBehaviours)
    {
        if (auto* wisp = dynamic_cast<IWisp*>(handle.Get()))
            wisp->UpdateLifetime(timeAlive, spawnData, trail, deathTimer);
    }
}

WispSpawnHandle WispPlayer::NewSpawn() const
{
    if (const IWispPlayback* space = playbackTransform.Get())
        return space->RandomSpawnData();
    // Without a space trails play at the player's own origin, unturned.
    return std::make_shared<IWispSpawnData>();
}

// ---------------------------------------------------------------------------------------------------
// WispPlayerRealTime

void WispPlayerRealTime::SetData(const WispData& data)
{
    WispPlayer::SetData(data);
    spawnRange = data.spawnRange;
    // A wait that still fits is kept, so repeated calls during a blend do not draw a new one each
    // time.
    if (!spawnRange.Contains(nextSpawnTime))
        nextSpawnTime = spawnRange.RandomValue();
}

void WispPlayerRealTime::Update()
{
    if (!HasTrails())
        return;
    const float dt = engine::Time::GetDeltaTime();
    spawnTimer += dt;
    if (nextSpawnTime < spawnTimer)
    {
        // The overshoot is carried into the next wait: at 0.52 s against a wait of 0.5 s, 0.02 s
        // remain. At most one wisp spawns per frame.
        spawnTimer -= nextSpawnTime;
        nextSpawnTime = spawnRange.RandomValue();
        Play(ListUtils::RandomItem(*Trails()));
    }
    // The index advances only when the wisp stays, because erasing moves the next one into slot i.
    // `wisp` refers into the vector and must not be used after an erase.
    for (size_t i = 0; i < activeWisps.size();)
    {
        Wisp& wisp = activeWisps[i];
        engine::Transform* object = wisp.wisp.Get();
        if (!object)
        {
            activeWisps.erase(activeWisps.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        UpdateWisp(wisp, dt);
        if (wisp.playTime > wisp.data.duration() + deathTime)
        {
            engine::Object::Destroy(object->GetGameObject());
            activeWisps.erase(activeWisps.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void WispPlayerRealTime::Play(const TrailData& trailData)
{
    engine::Transform* object = SpawnWispObject();
    if (!object)
        return;
    Wisp wisp;
    wisp.wisp.Reset(object);
    // The wisp holds its own copy of the trail, so a later change of set does not alter its
    // flight.
    wisp.data = trailData;
    wisp.spawnData = NewSpawn();
    wisp.subBehaviours = LifetimeComponents(object);
    // A step of zero time puts the wisp at the start of its trail and runs its lifetime components
    // once before it joins the list.
    UpdateWisp(wisp, 0.0f);
    activeWisps.push_back(std::move(wisp));
}

void WispPlayerRealTime::UpdateWisp(Wisp& wisp, float dt)
{
    engine::Transform* object = wisp.wisp.Get();
    if (!object)
        return;
    wisp.playTime += dt;
    // Read before the move, since the heading comes from the distance covered in this step.
    const engine::Vector3 before = object->GetLocalPosition();
    const engine::Vector3 now =
        IWispSpawnUtils::TransformPoint(*wisp.spawnData, wisp.data.Interpolate(wisp.playTime));
    object->SetLocalPosition(now);
    UpdateLifetimes(wisp.subBehaviours, wisp.playTime, *wisp.spawnData, wisp.data, deathTime);
    if (rotateToFaceDirectionLerpSpeed > 0.0f)
        TurnTowards(*object, now - before, dt * rotateToFaceDirectionLerpSpeed);
}

// ---------------------------------------------------------------------------------------------------
// WispPlayerSceneTime

void WispPlayerSceneTime::Start()
{
    BuildSchedule();
}

void WispPlayerSceneTime::BuildSchedule()
{
    spawnedWisps.clear();
    if (!HasTrails())
        return;
    // Set only once there are trails, so that `Update` tries again after a start without any.
    scheduleBuilt = true;
    float interval = secondsPerSpawn.RandomValue();
    // Summed in double: past 2^24 a float sum of hundredths stops growing, and the loop never ended.
    double spawn = 0.0;
    // Counts the intervals after the first spawn, so spawns may lie past the loop's end. With a
    // loop of 1 s, intervals of 0.4 s and short lives they fall at 0.4, 0.8 and 1.2, and
    // `GetAliveTime` shows the last at 0.2 of the next lap.
    double sum = 0.0;
    while (sum < timeToLoopSpawns)
    {
        if (static_cast<int>(spawnedWisps.size()) >= kMaxScheduledWisps)
        {
            engine::LogError(
                engine::Format("The loop of {0} s takes more than {1} wisps; the rest of it stays empty",
                               timeToLoopSpawns, kMaxScheduledWisps),
                this);
            break;
        }
        spawn += interval;
        LoopingWispData record;
        record.data = ListUtils::RandomItem(*Trails());
        record.spawnData = NewSpawn();
        record.spawnTime = static_cast<float>(spawn);
        const float life = record.data.duration() + deathTime;
        record.deathTime = record.spawnTime + life;
        // A record has a single object and can be shown in only one lap at a time, so a life
        // should fit in the loop. A life of 7 s in a loop of 5 s stretches the loop to 8 s, and
        // the running `while` goes on filling the longer loop.
        if (life > timeToLoopSpawns)
        {
            engine::LogError(engine::Format("LoopTime[{0}] is not long enough for long duration[{1}]",
                                            timeToLoopSpawns, life),
                             this);
            // Held to the longest loop: a trail as long as a day would otherwise lay out a day of spawns.
            timeToLoopSpawns = std::min(std::max(timeToLoopSpawns, life + 1.0f), kMaxSeconds);
        }
        spawnedWisps.push_back(std::move(record));
        // A range reaching 0 would never fill the loop.
        interval = std::max(HARD_MIN_TIME, secondsPerSpawn.RandomValue());
        sum += interval;
    }
}

std::optional<float> WispPlayerSceneTime::GetAliveTime(float time, const LoopingWispData& wisp) const
{
    const float loop = timeToLoopSpawns;
    // A loop of 0 uses the clock as it is, since `fmod` by zero gives no number.
    const float t = loop > 0.0f ? std::fmod(time, loop) : time;
    if (wisp.spawnTime <= t && t < wisp.deathTime)
        return t;
    // Covers a wisp that lives on past the loop's end. With a loop of 5 s, a spawn at 4 and a
    // death at 7, clock 11 reduces to 1, which is before the spawn; 1 + 5 = 6 lies within its
    // life, so 6 is returned and the wisp is 2 s old.
    if (wisp.deathTime > loop && wisp.spawnTime <= t + loop && t + loop < wisp.deathTime)
        return t + loop;
    return std::nullopt;
}

void WispPlayerSceneTime::Update()
{
    if (!HasTrails())
        return;
    // A player whose trails arrive after its start (through `SetData`) lays its schedule out then.
    if (!scheduleBuilt)
        BuildSchedule();
    const float now = TimeTypeUtils::GetTime(timeScale);
    for (LoopingWispData& record : spawnedWisps)
    {
        const std::optional<float> aliveAt = GetAliveTime(now, record);
        engine::Transform* object = record.wisp.Get();
        if (aliveAt)
        {
            // Objects exist only while their record is alive, so one is made on entering the span
            // from either direction of the clock. If none can be made, the next update tries
            // again.
            if (!object)
            {
                object = SpawnWispObject();
                if (!object)
                    continue;
                record.wisp.Reset(object);
                record.subBehaviours = LifetimeComponents(object);
            }
            UpdateRecord(record, *aliveAt);
        }
        else if (object)
        {
            engine::Object::Destroy(object->GetGameObject());
            record.wisp.Reset();
            record.subBehaviours.clear();
        }
    }
}

void WispPlayerSceneTime::Play(const TrailData& /*trailData*/)
{
    if (!HasTrails())
        return;
    LoopingWispData record;
    record.data = ListUtils::RandomItem(*Trails());
    record.spawnData = NewSpawn();
    record.spawnTime = TimeTypeUtils::GetTime(timeScale);
    record.deathTime = record.spawnTime + record.data.duration() + deathTime;
    spawnedWisps.push_back(std::move(record));
}

void WispPlayerSceneTime::UpdateRecord(LoopingWispData& record, float aliveAt)
{
    engine::Transform* object = record.wisp.Get();
    if (!object)
        return;
    // `aliveAt` is on the same scale as `spawnTime`, already moved on by a loop where needed, so
    // the difference is the wisp's age.
    const float r = aliveAt - record.spawnTime;
    const engine::Vector3 position =
        IWispSpawnUtils::TransformPoint(*record.spawnData, record.data.Interpolate(r));
    object->SetLocalPosition(position);
    // The lingering time is recovered from the record itself: a spawn at 4, a trail of 2 s and a
    // death at 7 give 1 s, whatever the player's `deathTime` is now.
    UpdateLifetimes(record.subBehaviours, r, *record.spawnData, record.data,
                    record.deathTime - record.spawnTime - record.data.duration());
    if (rotateToFaceDirectionLerpSpeed > 0.0f)
    {
        // The heading comes from the trail a moment earlier, not from the last frame's position,
        // because the clock can jump or run backwards. Once the wisp has rested at the trail's end
        // for longer than the look-back, both points coincide and `TurnTowards` leaves it as it
        // is.
        const engine::Vector3 earlier =
            IWispSpawnUtils::TransformPoint(*record.spawnData, record.data.Interpolate(r - kHeadingLookBack));
        TurnTowards(*object, position - earlier,
                    engine::Time::GetDeltaTime() * rotateToFaceDirectionLerpSpeed);
    }
}

}  // namespace holms
