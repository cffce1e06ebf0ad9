#pragma once

// What the shipped levels' builders share: linear paths and objects placed on them.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "input/ActiveControllerUI.h"
#include "input/MappedInput.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObjectData.h"
#include "splines/SplinePosition.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms::test
{
/// A new object under the parent at the local position.
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                 engine::Vector3 local = engine::Vector3(0.0f))
{
    engine::GameObject* object = engine::GameObject::Create(name, parent->GetTransform());
    object->GetTransform()->SetLocalPosition(local);
    return object;
}

/// A sound group of the level's sound content with one voice on the clip (a resource path).
inline void MakeSoundGroup(engine::GameObject* parent, const std::string& name, const std::string& clip)
{
    engine::GameObject* group = Child(parent, name);
    engine::GameObject* voice = Child(group, name + "_1");
    voice->AddComponent<engine::AudioSource>()->SetClip(engine::Resources::Load<engine::AudioClip>(clip));
    voice->AddComponent<engine::SoundGroupVariation>();
    group->AddComponent<engine::SoundGroup>();
}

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

/// A level's "Systems" object under `level`: the play-mode driver, the mapped input and the level's input
/// manager, stage time (run at speed 1 until a player's input takes over) and the spline network.
struct LevelSystems
{
    engine::GameObject* systems = nullptr;
    ModalBehaviourManager* frame = nullptr;
    HolmInputManager* input = nullptr;
    StageTimeManager* manager = nullptr;
    SplineNetworkManager* network = nullptr;
};

inline LevelSystems MakeLevelSystems(engine::GameObject* level)
{
    LevelSystems made;
    made.systems = Child(level, "Systems");
    made.frame = made.systems->AddComponent<ModalBehaviourManager>();
    engine::GameObject* inputObject = Child(made.systems, "Input");
    inputObject->AddComponent<MappedInput>();
    made.input = inputObject->AddComponent<HolmInputManager>();
    inputObject->AddComponent<ActiveControllerUI>();
    engine::GameObject* stageTime = Child(made.systems, "StageTime");
    made.manager = stageTime->AddComponent<StageTimeManager>();
    stageTime->AddComponent<StageTimeSpeedControl>()->speed = 1.0f;
    made.network = Child(made.systems, "SplineNetwork")->AddComponent<SplineNetworkManager>();
    return made;
}

/// A stage-time object at the start of its path: its spawn marker "Spawn_<name>" under `markers`, its
/// body under `cast` moving at the given speeds, and its controller on the body.
struct PathWalker
{
    SplineMarker* spawn = nullptr;
    SplineObject* body = nullptr;
    StageTimeObjectController* controller = nullptr;
};

inline PathWalker MakePathWalker(engine::GameObject* cast, engine::GameObject* markers,
                                 const std::string& name, engine::Spline* path, SplineObjectData* movement)
{
    PathWalker walker;
    walker.spawn = PlaceOnPath<SplineMarker>(markers, "Spawn_" + name, path, 0.0f);
    walker.body = PlaceOnPath<SplineObject>(cast, name, path, 0.0f);
    walker.body->_data.Reset(movement);
    walker.controller = walker.body->GetGameObject()->AddComponent<StageTimeObjectController>();
    walker.controller->_splineObject.Reset(walker.body);
    walker.controller->spawnMarker.Reset(walker.spawn);
    return walker;
}

/// The level's lantern under `level`, dark, in the carrier's hands from the start: its visible bone follows
/// the carrier's hand and the light sits in the bone's slot (`lanternMimicBones` holds the bone).
inline Lantern* MakeDarkLantern(engine::GameObject* level, LanternHolder* carrier)
{
    engine::GameObject* lanternObject = Child(level, "Lantern");
    auto* lantern = lanternObject->AddComponent<Lantern>();
    engine::GameObject* bone = Child(lanternObject, "LanternBone");
    auto* mimic = bone->AddComponent<MimicTransform>();
    auto* slot = Child(bone, "LightSlot")->AddComponent<ElementalContainer>();
    lantern->lanternMimicBones = {engine::Ref<MimicTransform>(mimic)};
    lantern->containerZone.Reset(slot);
    // Made asleep, so that it wakes with its lantern set.
    engine::GameObject* lanternLevel = Child(level, "LanternLevel");
    lanternLevel->SetActive(false);
    auto* lanternController = lanternLevel->AddComponent<LanternController>();
    lanternController->lantern.Reset(lantern);
    lanternController->startsWithLantern.Reset(carrier);
    lanternController->startsLit = false;
    lanternLevel->SetActive(true);
    return lantern;
}

}  // namespace holms::test
