#pragma once

#include <string>

#include "engine/math/Color.h"

namespace holms
{
/// A colour that clouds and menus take by key from the current lighting state, with a fallback for
/// when there is no key, no lighting controller or no state.
struct SceneNamedColour
{
    SceneNamedColour() = default;
    explicit SceneNamedColour(std::string key) : _key(std::move(key)) {}

    /// The key is set and the current state holds it.
    bool HasColour() const;
    /// The current state's colour for the key (white when the state lacks it); the fallback without
    /// key, controller or state.
    engine::Color colour() const;
    explicit operator engine::Color() const { return colour(); }

    template <class V>
    void Fields(V& v)
    {
        v("_key", _key);
        v("_colour", _colour);
    }

    std::string _key;
    engine::Color _colour = engine::Color::White();
};

}  // namespace holms
