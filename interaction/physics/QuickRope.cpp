/*
 * Shapes a rope from a list of nodes and wires it up for physics. EditorUpdate lays the nodes on a
 * straight line, alternates Drop with the two pulls to form the sag, then sets up bodies and
 * finally joints. Each update starts again from the line, so the sag does not build up between
 * updates.
 */
#include "interaction/physics/QuickRope.h"

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace holms
{
namespace
{
// A zero vector comes back unchanged, which avoids dividing by its length.
engine::Vector3 ClampLength(const engine::Vector3& v, float length)
{
    const float current = glm::length(v);
    return current > length && current > 0.0f ? v / current * length : v;
}
}  // namespace

// Moves only the inner nodes; the two ends stay where they were placed.
void QuickRope::Drop()
{
    for (size_t i = 1; i + 1 < nodes.size(); ++i)
        nodes[i]->SetLocalPosition(nodes[i]->GetLocalPosition() +
                                   engine::Vector3(0.0f, -1.0f, 0.0f) * dropWeight);
}

// Moves each inner node towards its left neighbour by a share of the excess length. With
// `distance` 1, a gap of 3 and `suckWeight` 0.1, the node moves 0.2. Needs at least one node, as
// `n - 1` is unsigned and would wrap; the caller ensures more than two.
void QuickRope::PullFromLeft()
{
    const size_t n = nodes.size();
    for (size_t i = 0; i + 1 < n - 1; ++i)
    {
        const engine::Vector3 d = nodes[i]->GetLocalPosition() - nodes[i + 1]->GetLocalPosition();
        const float length = glm::length(d);
        if (length > distance)
            nodes[i + 1]->SetLocalPosition(nodes[i + 1]->GetLocalPosition() +
                                           ClampLength(d, length - distance) * suckWeight);
    }
}

void QuickRope::PullFromRight()
{
    // Stopping at 1 keeps the first node fixed and the unsigned index from wrapping below zero.
    const size_t n = nodes.size();
    for (size_t i = n - 2; i >= 1; --i)
    {
        const engine::Vector3 d = nodes[i + 1]->GetLocalPosition() - nodes[i]->GetLocalPosition();
        const float length = glm::length(d);
        if (length > distance)
            nodes[i]->SetLocalPosition(nodes[i]->GetLocalPosition() +
                                       ClampLength(d, length - distance) * suckWeight);
    }
}

void QuickRope::EditorUpdate()
{
    if (engine::Application::IsPlaying() || nodes.size() < 2)
        return;
    // Checked before anything is changed, because the code below and the helpers use the nodes
    // without testing them.
    for (const engine::Ref<engine::Transform>& node : nodes)
    {
        if (!node.Get())
            return;
    }
    const size_t n = nodes.size();
    const engine::Vector3 first = nodes.front()->GetLocalPosition();
    const engine::Vector3 last = nodes.back()->GetLocalPosition();
    // With 5 nodes, node 1 lands a quarter of the way along.
    for (size_t i = 1; i + 1 < n; ++i)
        nodes[i]->SetLocalPosition(engine::Lerp(first, last, float(i) / float(n - 1)));
    if (n > 2)
    {
        for (int pass = 0; pass < iterations; ++pass)
        {
            // The second half swaps the order of the pulls, since each pull sees the positions the
            // previous one left.
            Drop();
            PullFromLeft();
            PullFromRight();
            Drop();
            PullFromRight();
            PullFromLeft();
        }
    }
    // Every node gets its body before the joint loop, which looks up the next node's body to
    // connect to.
    for (size_t i = 0; i < n; ++i)
    {
        engine::GameObject* object = nodes[i]->GetGameObject();
        engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
        if (!body)
            body = object->AddComponent<engine::Rigidbody>();
        const bool end = i == 0 || i == n - 1;
        body->useGravity = !end;
        body->isKinematic = end;
    }
    // Stops one short: the last node has no successor and needs no joint of its own.
    for (size_t i = 0; i + 1 < n; ++i)
    {
        engine::GameObject* object = nodes[i]->GetGameObject();
        engine::ConfigurableJoint* joint = object->GetComponent<engine::ConfigurableJoint>();
        if (!joint)
            joint = object->AddComponent<engine::ConfigurableJoint>();
        joint->xMotion = joint->yMotion = joint->zMotion = engine::ConfigurableJointMotion::Locked;
        joint->connectedBody = nodes[i + 1]->GetGameObject()->GetComponent<engine::Rigidbody>();
    }
}

}  // namespace holms
