#pragma once

// A level for frame-stepped tests of the lantern and the light: the interaction test level (Odile on a
// 40 m path at 2 m/s of stage time) with a content folder that holds the light glob's blueprint and the
// glob manager, Odile carrying a lantern holder with one attachment bone, and the level's lantern with
// one mimic bone, its slot and its controller. Globs fly for one second of frame time unless a test
// sets other eases on the blueprint.

#include <filesystem>
#include <string>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/ElementalManager.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
class LightTestRig : public InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        holms::app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "resources");
        engine::ContentFolder::SetRoot(folder.Path());
        WriteGlob(R"({"delay": 0, "duration": 1})");
        Write("ElementalManager.asset.json",
              R"({"type": "ElementalManager", "fields": {"elementalBlueprint": "Glob"}})");

        odileHolder = MakeHolder(odile.body->GetGameObject(), "OdileHand");
        odile.character->lanternHolder.Reset(odileHolder);
    }

    void Write(const std::string& relative, const std::string& text) const
    {
        folder.Write(std::filesystem::path("resources") / relative, text);
    }

    /// The glob blueprint: an `Elemental` with a facade, every flight with the given ease.
    void WriteGlob(const std::string& ease) const
    {
        Write("Glob.blueprint.json",
              R"({"root": {"name": "Glob", "components": [{"type": "StarLightGlob", "id": 1},)"
              R"({"type": "Elemental", "fields": {"elementAnimator": 1, "toLantern": )" +
                  ease + R"(, "toVacuum": )" + ease + R"(, "beaconAbsorb": )" + ease +
                  R"(, "lightBridgeAbsorb": )" + ease + R"(, "toVoid": )" + ease + "}}]}}");
    }

    /// A holder with one attachment bone, a child of the object.
    static LanternHolder* MakeHolder(engine::GameObject* object, const std::string& boneName)
    {
        auto* holder = object->AddComponent<LanternHolder>();
        engine::GameObject* bone = engine::GameObject::Create(boneName);
        bone->GetTransform()->SetParent(object->GetTransform(), false);
        holder->attachToBones = {engine::Ref<engine::Transform>(bone->GetTransform())};
        return holder;
    }

    /// The level's lantern with one bone and its slot, and its controller hanging it on `startsOn`.
    void MakeLantern(LanternHolder* startsOn, bool startsLit = false)
    {
        engine::GameObject* object = engine::GameObject::Create("Lantern");
        lantern = object->AddComponent<Lantern>();
        engine::GameObject* bone = engine::GameObject::Create("LanternBone");
        bone->GetTransform()->SetParent(object->GetTransform(), false);
        lanternBone = bone->AddComponent<MimicTransform>();
        lantern->lanternMimicBones = {engine::Ref<MimicTransform>(lanternBone)};
        engine::GameObject* slotObject = engine::GameObject::Create("LanternSlot");
        slotObject->GetTransform()->SetParent(bone->GetTransform(), false);
        slot = slotObject->AddComponent<ElementalContainer>();
        lantern->containerZone.Reset(slot);

        engine::GameObject* level = engine::GameObject::Create("LanternLevel");
        level->SetActive(false);
        lanternController = level->AddComponent<LanternController>();
        lanternController->lantern.Reset(lantern);
        lanternController->startsWithLantern.Reset(startsOn);
        lanternController->startsLit = startsLit;
        level->SetActive(true);
    }

    /// A zone over a marker on the path at `offset`, for the object.
    InteractionZone* MakeZone(InteractiveObject* target, float offset)
    {
        SplineMarker* marker = AddMarker<SplineMarker>(target->GetName() + "Marker", path, offset);
        auto* zone =
            Drive(engine::GameObject::Create(target->GetName() + "Zone")->AddComponent<InteractionZone>());
        zone->targetObject.Reset(target);
        zone->zone.Reset(marker);
        return zone;
    }

    /// Odile's place for a stage time, and the stage time of a place.
    static float TimeAt(float x) { return (x - 2.0f) / kPropSpeed; }

    /// Runs frames of `kFrame` until the condition holds, at most `limit` of them; true when it held.
    template <class Condition>
    bool StepUntil(Condition condition, int limit = 200)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Step(1, kFrame);
        return condition();
    }

    Elemental* Glob() const { return slot ? slot->GetElement() : nullptr; }

    const engine::test::TempFolder folder{"holms-light"};
    LanternHolder* odileHolder = nullptr;
    Lantern* lantern = nullptr;
    MimicTransform* lanternBone = nullptr;
    ElementalContainer* slot = nullptr;
    LanternController* lanternController = nullptr;
};

}  // namespace holms::test
