#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine
{
/// The state of a xorshift128 generator: a copyable value that reproduces the same sequence wherever
/// it is restored. Also usable on its own as a private generator, apart from the shared one.
struct RandomState
{
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;

    /// The state that `Random::InitState(seed)` sets.
    static RandomState FromSeed(int32_t seed);

    /// The next 32 random bits; advances the state.
    uint32_t Next();

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

/// The one shared random source of the game. Every draw advances it, so a draw anywhere changes what
/// every later caller gets; seeding it fixes the whole sequence, on every platform. It starts from
/// `kDefaultSeed` (never from the clock), so runs are repeatable unless someone seeds it. Main thread
/// only, like the rest of the frame.
class Random
{
public:
    static constexpr int32_t kDefaultSeed = 0x2545F491;

    static void InitState(int32_t seed);
    static RandomState GetState();
    /// Restores a state from `GetState`. The all-zero state, from which the generator could never
    /// leave, is refused with an error and the default seed is used instead.
    static void SetState(const RandomState& state);

    /// Uniform in [min, max], both ends included; reversed ends are allowed.
    static float Range(float min, float max);
    /// Uniform in [min, max), the upper end excluded; `min` when max <= min (so [0, 0) gives 0).
    static int32_t Range(int32_t min, int32_t max);
    /// Uniform in [0, 1], both ends included.
    static float Value();
    static uint32_t NextUInt32();

    /// A uniform point inside (or on) the unit sphere, the unit circle, and a uniform unit vector.
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();

    /// The maps from raw generator output, exposed so that their ends can be checked directly.
    /// `UnitFromBits` uses the top 24 bits: 0 gives exactly 0 and 0xFFFFFFFF exactly 1.
    static float UnitFromBits(uint32_t bits);
    static float RangeFromUnit(float min, float max, float unit);
    static int32_t RangeFromBits(int32_t min, int32_t max, uint32_t bits);
};

}  // namespace engine
