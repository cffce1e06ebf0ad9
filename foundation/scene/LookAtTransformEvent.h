/*
 * Two components that hold no reference to each other are joined by a static event and an equal
 * name string. One raises the event with its transform, and the other stores that transform and
 * turns towards it each frame.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

namespace holms
{
/// Announces `targetTransform` under `targetName` once, on its first frame, to every listener.
class LookAtTransformEvent : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("targetName", targetName);
        v("targetTransform", targetTransform);
    }

    // One event serves every announcer, so each handler has to filter by name.
    static inline engine::Event<const std::string&, engine::Transform*> OnRegistration;

    std::string targetName;
    engine::Ref<engine::Transform> targetTransform;

private:
    // Set after the first announcement and not listed in Fields; nothing here clears it again.
    bool hasRegistered = false;
};

/// Turns towards the target announced under `targetName`, with chosen quaternion components zeroed.
class LookAtTransformListener : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleOnRegistration(const std::string& name, engine::Transform* transform);

    template <class V>
    void Fields(V& v)
    {
        v("targetName", targetName);
        v("lockRotationAroundX", lockRotationAroundX);
        v("lockRotationAroundY", lockRotationAroundY);
        v("lockRotationAroundZ", lockRotationAroundZ);
    }

    std::string targetName;
    bool lockRotationAroundX = false;
    bool lockRotationAroundY = false;
    bool lockRotationAroundZ = false;

private:
    // Filled by HandleOnRegistration, not through Fields; until a matching name arrives, Update
    // leaves the rotation alone.
    engine::Ref<engine::Transform> targetTransform;
};

}  // namespace holms
