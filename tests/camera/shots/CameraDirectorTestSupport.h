/*
 * Gives tests a shot provider that answers with whatever they put in its public fields.
 */
#pragma once

#include <string>

#include "camera/shots/ICameraShotProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace holms::test
{
/// A shot provider whose answer the test sets.
class TestShotProvider : public engine::Behaviour, public ICameraShotProvider
{
public:
    CameraPriorityLayer priority() const override { return layer; }
    // Shot and weight are written even when the provider is inactive, so a caller has to go by the
    // return value before using them.
    bool GetActiveShotWeight(CameraShot::SnapShot& out, float& outWeight) override
    {
        out = shot;
        outWeight = weight;
        return active;
    }
    std::string name() const override { return GetGameObject()->GetName(); }

    CameraPriorityLayer layer = CameraPriorityLayer::Default;
    CameraShot::SnapShot shot;
    float weight = 1.0f;
    bool active = true;
};

}  // namespace holms::test
