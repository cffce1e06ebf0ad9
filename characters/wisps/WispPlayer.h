#pragma once

#include <optional>
#include <vector>

#include "characters/wisps/IWispPlayback.h"
#include "characters/wisps/WispData.h"
#include "engine/content/Blueprint.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Spawns wisp objects from a blueprint, each flying one random trail of its set, placed through a
/// playback space around the player.
class WispPlayer : public engine::Behaviour
{
public:
    /// Takes the lingering time and the trail set (the spline lighting blends these per place).
    virtual void SetData(const WispData& data);
    /// Starts a wisp on the trail (a random one of the set when the kind says so).
    virtual void Play(const TrailData& trailData) = 0;

    /// The trails to fly; none without a set.
    const std::vector<TrailData>* Trails() const;
    bool HasTrails() const;

    template <class V>
    void Fields(V& v)
    {
        v("trailBlueprint", trailBlueprint);
        v("wisps", wisps);
        v("playbackTransform", playbackTransform);
        v("deathTime", deathTime);
        v("rotateToFaceDirectionLerpSpeed", rotateToFaceDirectionLerpSpeed);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("deathTime", deathTime, 0.0f, kMaxSeconds); }

    /// The longest a wisp's linger, a loop of spawns or a trail may last: their schedules are laid out
    /// in full, and a longer one would take more memory than a phone has.
    static constexpr float kMaxSeconds = 3600.0f;

    engine::Ref<engine::Blueprint> trailBlueprint;
    engine::Ref<WispSavedData> wisps;
    engine::Ref<IWispPlayback> playbackTransform;
    /// Seconds a wisp lingers after its trail ends.
    float deathTime = 1.0f;
    /// 0 or less keeps wisps unrotated.
    float rotateToFaceDirectionLerpSpeed = 0.0f;

protected:
    /// A new wisp object under the player; null without a blueprint.
    engine::Transform* SpawnWispObject();
    /// The wisp's `IWisp` components.
    static std::vector<engine::Ref<engine::Component>> LifetimeComponents(engine::Transform* wisp);
    /// Turns the wisp towards its movement `d` by `step` (0 to 1) of the way.
    static void TurnTowards(engine::Transform& wisp, const engine::Vector3& d, float step);
    static void UpdateLifetimes(const std::vector<engine::Ref<engine::Component>>& subBehaviours,
                                float timeAlive, const IWispSpawnData& spawnData, const TrailData& trail,
                                float deathTimer);
    WispSpawnHandle NewSpawn() const;
};

/// Spawns wisps at random moments of real time and flies each once along its trail.
class WispPlayerRealTime : public WispPlayer
{
public:
    struct Wisp
    {
        engine::Ref<engine::Transform> wisp;
        TrailData data;
        float playTime = 0.0f;
        WispSpawnHandle spawnData;
        std::vector<engine::Ref<engine::Component>> subBehaviours;
    };

    void Update() override;
    /// Also takes the spawn range; the next spawn moves into it unless it already lies within.
    void SetData(const WispData& data) override;
    void Play(const TrailData& trailData) override;

    template <class V>
    void Fields(V& v)
    {
        WispPlayer::Fields(v);
        v("spawnRange", spawnRange);
    }

    /// Seconds between spawns.
    FloatRange spawnRange{0.1f, 1.0f};
    float spawnTimer = 0.0f;
    float nextSpawnTime = 0.0f;
    std::vector<Wisp> activeWisps;

private:
    void UpdateWisp(Wisp& wisp, float dt);
};

/// Lays out a fixed schedule of spawns over a loop of a clock (stage time by default), so that the
/// wisps shown are a function of the clock's value: they scrub backwards and forwards with it.
class WispPlayerSceneTime : public WispPlayer
{
public:
    struct LoopingWispData
    {
        /// None while not shown.
        engine::Ref<engine::Transform> wisp;
        TrailData data;
        WispSpawnHandle spawnData;
        /// Seconds into the loop (or of the clock, for a wisp played by hand).
        float spawnTime = 0.0f;
        /// `spawnTime` + trail duration + the player's `deathTime`.
        float deathTime = 0.0f;
        std::vector<engine::Ref<engine::Component>> subBehaviours;
    };

    static constexpr float HARD_MIN_TIME = 0.01f;

    /// Makes the schedule.
    void Start() override;
    void Update() override;
    /// A wisp spawning at the clock's current (unreduced) value.
    void Play(const TrailData& trailData) override;
    /// The record's trail time plus spawn time at the clock's value `time`, when it is alive then.
    std::optional<float> GetAliveTime(float time, const LoopingWispData& wisp) const;
    void BuildSchedule();

    template <class V>
    void Fields(V& v)
    {
        WispPlayer::Fields(v);
        v("timeScale", timeScale);
        v("timeToLoopSpawns", timeToLoopSpawns);
        v("secondsPerSpawn", secondsPerSpawn);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        WispPlayer::BoundFields(bounds);
        bounds("timeToLoopSpawns", timeToLoopSpawns, 0.0f, kMaxSeconds);
    }

    /// The most spawns one loop is laid out with (a loop of an hour at the shortest interval would be
    /// 360,000); the loop is cut short with an error past it.
    static constexpr int kMaxScheduledWisps = 2000;

    TimeType timeScale = TimeType::StageTime;
    /// Seconds of the loop.
    float timeToLoopSpawns = 5.0f;
    FloatRange secondsPerSpawn{0.1f, 1.0f};
    std::vector<LoopingWispData> spawnedWisps;

private:
    void UpdateRecord(LoopingWispData& record, float aliveAt);

    bool scheduleBuilt = false;
};

}  // namespace holms
