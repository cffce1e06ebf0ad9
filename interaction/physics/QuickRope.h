#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// An edit-time tool that hangs a rope of rigid links between two fixed ends: it lays the inner nodes on
/// the line between the ends, lets them sag by a few relaxation passes, and links every node to the next
/// with a joint. The game never runs it; the level keeps the rope it built.
class QuickRope : public engine::Behaviour
{
public:
    /// The editor's update (outside play only).
    void EditorUpdate();

    template <class V>
    void Fields(V& v)
    {
        v("nodes", nodes);
        v("distance", distance);
        v("iterations", iterations);
        v("suckWeight", suckWeight);
        v("dropWeight", dropWeight);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("iterations", iterations, 0, kMaxIterations); }
    /// Constraint passes each physics step.
    static constexpr int32_t kMaxIterations = 100;

    /// The first and last are the fixed ends.
    std::vector<engine::Ref<engine::Transform>> nodes;
    /// Link length, world units.
    float distance = 0.0f;
    int32_t iterations = 5;
    float suckWeight = 0.1f;
    float dropWeight = 0.1f;

private:
    void Drop();
    void PullFromLeft();
    void PullFromRight();
};

}  // namespace holms
