#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace holms
{
class InteractiveIgnitable;
class Lantern;

/// A small prop that shrinks near a lit lantern or a lit ignitable.
class temp_ScaleNearCharacterWithFire : public engine::Behaviour
{
public:
    /// Collects every ignitable and lantern present and takes its default scale.
    void Start() override;
    void Update() override;

    /// The distance to the last light in collection order (lanterns, then ignitables) that is lit and
    /// within `outerRadius`; the largest float without one.
    float GetNearestDistanceCharacterWithFire() const;
    float GetScaleForDistance(float distance) const;

    template <class V>
    void Fields(V& v)
    {
        v("scaleMe", scaleMe);
        v("defaultScale", defaultScale);
        v("hidden", hidden);
        v("hiddenRadius", hiddenRadius);
        v("outerRadius", outerRadius);
        v("gizmoColour", gizmoColour);
    }

    /// Its own transform when unset.
    engine::Ref<engine::Transform> scaleMe;
    float defaultScale = 1.0f;
    /// The scale when a light is very near.
    float hidden = 0.0f;
    float hiddenRadius = 0.5f;
    float outerRadius = 5.0f;
    engine::Color gizmoColour{0.0f, 1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<InteractiveIgnitable>> ignitables;
    std::vector<engine::Ref<Lantern>> lanterns;

private:
    engine::Transform* target() const;
};

}  // namespace holms
