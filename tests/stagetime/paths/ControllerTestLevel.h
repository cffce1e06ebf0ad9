#pragma once

// A level built in code for frame-stepped controller tests: a stage time manager whose default
// controller plays at a constant speed (0 unless a test sets it), a spline network manager, and the
// splines, directions, blockers and props that a test lays out before `Start()`. Props move at 2 m/s.
//
//     engine::Spline* path = MakeLine("Path", 30.0f);
//     auto* gate = AddMarker<StageTimeBlocker>("Gate", path, 12.0f);
//     StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
//     Start();
//     Jump(2.0f);   // stage time moves 2 s in one frame

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms::test
{
class ControllerTestLevel : public SplineTestWorld
{
protected:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr float kPropSpeed = 2.0f;

    void SetUp() override
    {
        SplineTestWorld::SetUp();
        engine::Application::SetIsPlaying(true);
        engine::GameObject* systems = engine::GameObject::Create("Systems");
        driver = systems->AddComponent<ModalBehaviourManager>();
        manager = engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        speed = manager->GetGameObject()->AddComponent<StageTimeSpeedControl>();
        network = engine::GameObject::Create("SplineNetwork")->AddComponent<SplineNetworkManager>();
        movement = engine::Resources::CreateInstance<SplineObjectData>();
        movement->movementSpeedValues = {0.0f, kPropSpeed};
    }

    /// A direction, blocker or plain marker on a spline, driven with the level.
    template <class T>
    T* AddMarker(const std::string& name, engine::Spline* spline, float offset)
    {
        T* marker = MakeOnSpline<T>(name, spline, offset);
        markers.push_back(marker);
        return marker;
    }

    /// A prop that spawns at the position, with its controller.
    StageTimeObjectController* AddProp(const std::string& name, engine::Spline* spline, float offset)
    {
        SplineObject* spawn = AddMarker<SplineMarker>("Spawn_" + name, spline, offset);
        SplineObject* body = MakeOnSpline(name, spline, offset);
        body->_data.Reset(movement);
        bodies.push_back(body);
        auto* controller = body->GetGameObject()->AddComponent<StageTimeObjectController>();
        controller->_splineObject.Reset(body);
        controller->spawnMarker.Reset(spawn);
        controllers.push_back(controller);
        return controller;
    }

    /// Lays out the play order (stage time, markers, bodies, controllers), makes the network records
    /// and runs the first frame, which starts the level without moving stage time.
    void Start()
    {
        driver->playModeBehaviours_serialized.emplace_back(manager);
        for (SplineObject* marker : markers)
            driver->playModeBehaviours_serialized.emplace_back(marker);
        for (SplineObject* body : bodies)
            driver->playModeBehaviours_serialized.emplace_back(body);
        for (StageTimeObjectController* controller : controllers)
            driver->playModeBehaviours_serialized.emplace_back(controller);
        driver->OnAfterDeserialize();
        ASSERT_TRUE(SplineNetworkBuilder(network).CollectLoadedScenes().Build());
        speed->speed = 0.0f;
        Step(1, kDt);
    }

    /// Moves stage time by `seconds` in one frame.
    void Jump(float seconds)
    {
        speed->speed = static_cast<float>(seconds / kDt);
        Step(1, kDt);
        speed->speed = 0.0f;
    }

    /// Moves stage time to `time` in one frame.
    void JumpTo(float time) { Jump(time - Now()); }

    static float Now() { return StageTimeManager::GetTime(TimeType::StageTime); }

    ModalBehaviourManager* driver = nullptr;
    StageTimeManager* manager = nullptr;
    StageTimeSpeedControl* speed = nullptr;
    SplineNetworkManager* network = nullptr;
    SplineObjectData* movement = nullptr;
    std::vector<SplineObject*> markers;
    std::vector<SplineObject*> bodies;
    std::vector<StageTimeObjectController*> controllers;
};

}  // namespace holms::test
