#pragma once

// What the shipped levels' builders share: linear paths and objects placed on them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "splines/SplinePosition.h"

namespace holms::test
{
/// An empty path of straight pieces under the parent.
inline engine::Spline* MakeLinearPath(engine::GameObject* parent, const std::string& name)
{
    engine::Spline* spline =
        engine::GameObject::Create(name, parent->GetTransform())->AddComponent<engine::Spline>();
    spline->interpolationMode = engine::SplineInterpolationMode::Linear;
    return spline;
}

/// A spline object of type T under the parent, at the offset on the path.
template <class T>
T* PlaceOnPath(engine::GameObject* parent, const std::string& name, engine::Spline* spline, float offset)
{
    T* object = engine::GameObject::Create(name, parent->GetTransform())->template AddComponent<T>();
    object->SetSplinePosition(SplinePosition(spline, offset));
    return object;
}

}  // namespace holms::test
