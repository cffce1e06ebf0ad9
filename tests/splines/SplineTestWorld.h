#pragma once

// A fresh engine world with helpers that lay out splines for the spline layer's tests. Splines are
// linear unless asked otherwise, so lengths and node params are exact.

#include <optional>
#include <string>
#include <vector>

#include "stagetime/characters/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "interaction/lantern/LanternHolder.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/support/EngineTest.h"

namespace holms::test
{
/// A lantern holder whose light the test sets.
class TestLanternHolder : public LanternHolder
{
public:
    bool HasLantern() const override { return hasLantern; }
    bool HasLight() const override { return hasLantern && lit; }

    bool hasLantern = true;
    bool lit = false;
};

class SplineTestWorld : public EngineTest
{
protected:
    /// A spline through new child nodes at the given world points.
    static engine::Spline* MakeSpline(
        const std::string& name, const std::vector<engine::Vector3>& points, bool closed = false,
        engine::SplineInterpolationMode mode = engine::SplineInterpolationMode::Linear)
    {
        engine::Spline* spline = engine::GameObject::Create(name)->AddComponent<engine::Spline>();
        spline->interpolationMode = mode;
        spline->autoClose = closed;
        for (size_t i = 0; i < points.size(); ++i)
            spline->CreateNode(name + "_" + std::to_string(i), points[i]);
        return spline;
    }

    /// A straight open spline of the given length along +X from `start`.
    static engine::Spline* MakeLine(const std::string& name, float length,
                                    const engine::Vector3& start = engine::Vector3(0.0f))
    {
        return MakeSpline(name, {start, start + engine::Vector3(length, 0.0f, 0.0f)});
    }

    /// A closed square loop whose length is `length`, starting at `start` and running along +X first.
    static engine::Spline* MakeLoop(const std::string& name, float length,
                                    const engine::Vector3& start = engine::Vector3(0.0f))
    {
        const float side = length / 4.0f;
        return MakeSpline(name,
                          {start, start + engine::Vector3(side, 0, 0), start + engine::Vector3(side, 0, side),
                           start + engine::Vector3(0, 0, side)},
                          true);
    }

    /// A free-standing node (its own root object) at a world point.
    static engine::SplineNode* MakeNode(const std::string& name, const engine::Vector3& point)
    {
        engine::SplineNode* node = engine::GameObject::Create(name)->AddComponent<engine::SplineNode>();
        node->GetTransform()->SetPosition(point);
        return node;
    }

    /// A spline through the given nodes, in order.
    static engine::Spline* MakeSplineThrough(const std::string& name,
                                             const std::vector<engine::SplineNode*>& nodes,
                                             bool closed = false)
    {
        engine::Spline* spline = engine::GameObject::Create(name)->AddComponent<engine::Spline>();
        spline->interpolationMode = engine::SplineInterpolationMode::Linear;
        spline->autoClose = closed;
        for (engine::SplineNode* node : nodes)
            spline->AddNode(node);
        return spline;
    }

    /// A spline object of type T at a position, on its own root object.
    template <class T = SplineObject>
    static T* MakeOnSpline(const std::string& name, engine::Spline* spline, float offset)
    {
        T* object = engine::GameObject::Create(name)->AddComponent<T>();
        object->SetSplinePosition(SplinePosition(spline, offset));
        return object;
    }

    /// A controller on its own object moving a spline object "<name> Body" that stands at the position
    /// and, when asked, carries a character.
    static StageTimeObjectController* MakeController(
        const std::string& name, engine::Spline* spline, float offset,
        std::optional<CharacterIdentifier> character = std::nullopt)
    {
        SplineObject* body = MakeOnSpline(name + " Body", spline, offset);
        if (character)
            body->GetGameObject()->AddComponent<Character>()->identifier = *character;
        auto* controller = engine::GameObject::Create(name)->AddComponent<StageTimeObjectController>();
        controller->_splineObject.Reset(body);
        controller->spawnMarker.Reset(body);
        return controller;
    }
};

}  // namespace holms::test
