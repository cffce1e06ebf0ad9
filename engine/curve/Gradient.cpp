/*
 * Samples a colour gradient from two independent key lists, one for red, green and blue and one
 * for alpha. The setters pass each list through Tidy, which gives Sample the sorted times within
 * 0..1 it searches. Evaluate samples both lists at the same time and with the same mode, then
 * joins the results into one colour.
 */
#include "engine/curve/Gradient.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
template <class Key>
void Tidy(std::vector<Key>& keys, const char* what)
{
    // Clamping does not turn NaN into a usable time, and NaN would upset the sort.
    const auto badTime = [](const Key& key) { return std::isnan(key.time); };
    const auto dropped = std::count_if(keys.begin(), keys.end(), badTime);
    if (dropped > 0)
    {
        LogError(fmt::format("Gradient: dropped {} {} key(s) whose time is not a number", dropped, what));
        keys.erase(std::remove_if(keys.begin(), keys.end(), badTime), keys.end());
    }
    // Clamping comes before sorting so that keys pushed onto the same end keep their given order:
    // times 1.5 and 1.2 both become 1 and are not swapped.
    for (Key& key : keys)
        key.time = Mathf::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Blend and Fixed over one sorted key list; `value` reads what a key holds, `mix` blends two of those.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, GradientMode mode, float time, Value none, Read value, Mix mix)
{
    if (keys.empty())
        return none;
    if (time <= keys.front().time)
        return value(keys.front());
    if (time >= keys.back().time)
        return value(keys.back());
    // The first key at or after the time; the one before it is strictly earlier.
    const auto right = std::lower_bound(keys.begin(), keys.end(), time,
                                        [](const Key& key, float t) { return key.time < t; });
    // The end checks above ensure that `right` has a key before it. With keys at 0.25 and 0.75,
    // time 0.5 gives the second key's value in Fixed mode; in Blend the ratio is 0.25 / 0.5 = 0.5.
    // Where several inner keys share the exact time, the first of them is returned.
    if (mode == GradientMode::Fixed || right->time == time)
        return value(*right);
    const Key& left = *(right - 1);
    const float ratio = (time - left.time) / (right->time - left.time);
    return mix(value(left), value(*right), ratio);
}
}  // namespace

Gradient::Gradient()
    : colorKeys{GradientColorKey(Color::White(), 0.0f), GradientColorKey(Color::White(), 1.0f)},
      alphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)}
{
}

Gradient::Gradient(std::vector<GradientColorKey> newColorKeys, std::vector<GradientAlphaKey> newAlphaKeys)
{
    SetKeys(std::move(newColorKeys), std::move(newAlphaKeys));
}

Color Gradient::Evaluate(float time) const
{
    // NaN would pass both end checks in Sample and find the first key as `right`, so blending
    // would read before the start of the list.
    if (std::isnan(time))
        time = 0.0f;
    // The alpha of the colour keys is blended along but dropped below. The ratio lies between 0
    // and 1 here, so the unclamped blend is enough.
    const Color rgb = Sample(
        colorKeys, mode, time, Color::White(), [](const GradientColorKey& key) { return key.color; },
        [](const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, t); });
    const float alpha = Sample(
        alphaKeys, mode, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys)
{
    Tidy(keys, "colour");
    colorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys)
{
    Tidy(keys, "alpha");
    alphaKeys = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> newColorKeys, std::vector<GradientAlphaKey> newAlphaKeys)
{
    SetColorKeys(std::move(newColorKeys));
    SetAlphaKeys(std::move(newAlphaKeys));
}

}  // namespace engine
