#include "engine/random/Random.h"

#include "engine/log/Log.h"

#include <cmath>

// Everything here is integer arithmetic or single IEEE operations (add, multiply, divide, sqrt), which
// round the same everywhere; no library distribution and no transcendental function is involved, so a
// seed gives the same values on every compiler and platform.

namespace engine
{
namespace
{
RandomState& Shared()
{
    static RandomState state = RandomState::FromSeed(Random::kDefaultSeed);
    return state;
}

bool IsZero(const RandomState& state)
{
    return (state.x | state.y | state.z | state.w) == 0;
}
}  // namespace

RandomState RandomState::FromSeed(int32_t seed)
{
    // Each word from the last by a multiplicative step, so that even seed 0 gives a non-zero state.
    constexpr uint32_t kMultiplier = 1812433253u;
    RandomState state;
    state.x = static_cast<uint32_t>(seed);
    state.y = state.x * kMultiplier + 1;
    state.z = state.y * kMultiplier + 1;
    state.w = state.z * kMultiplier + 1;
    return state;
}

uint32_t RandomState::Next()
{
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

void Random::InitState(int32_t seed)
{
    Shared() = RandomState::FromSeed(seed);
}

RandomState Random::GetState()
{
    return Shared();
}

void Random::SetState(const RandomState& state)
{
    if (IsZero(state))
    {
        LogError("Random state of all zeros cannot produce numbers; the default seed is used instead");
        InitState(kDefaultSeed);
        return;
    }
    Shared() = state;
}

float Random::UnitFromBits(uint32_t bits)
{
    // 2^24 - 1 and every 24-bit count are exact floats, and the quotient is correctly rounded.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::RangeFromUnit(float min, float max, float unit)
{
    if (unit >= 1.0f)
        return max;
    // In double, so that a range as wide as the whole float line cannot overflow; the result lies
    // between the ends, and min comes back exactly for a unit of 0.
    const double value = min + (static_cast<double>(max) - min) * unit;
    return static_cast<float>(value);
}

int32_t Random::RangeFromBits(int32_t min, int32_t max, uint32_t bits)
{
    if (max <= min)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps the 32 bits onto [0, span) evenly enough and never reaches span.
    const uint64_t offset = (static_cast<uint64_t>(bits) * span) >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max)
{
    return RangeFromUnit(min, max, Value());
}

int32_t Random::Range(int32_t min, int32_t max)
{
    if (max <= min)
        return min;  // draws nothing, so an empty range leaves the sequence alone
    return RangeFromBits(min, max, NextUInt32());
}

float Random::Value()
{
    return UnitFromBits(NextUInt32());
}

uint32_t Random::NextUInt32()
{
    return Shared().Next();
}

Vector3 Random::InsideUnitSphere()
{
    // Rejection from the cube: uniform, and free of trigonometry (see the note at the top).
    while (true)
    {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
            return p;
    }
}

Vector2 Random::InsideUnitCircle()
{
    while (true)
    {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    while (true)
    {
        const Vector3 p = InsideUnitSphere();
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points too near the centre have no reliable direction.
        if (lengthSquared > 1e-6f)
            return p / std::sqrt(lengthSquared);
    }
}

}  // namespace engine
