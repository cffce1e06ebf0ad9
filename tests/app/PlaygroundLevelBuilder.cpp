#include "tests/app/PlaygroundLevelBuilder.h"

#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lantern/LanternTriggers.h"
#include "interaction/physics/AddExplosiveForce.h"
#include "interaction/physics/ApplyForceToObject.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/AutoAttachBoatRope.h"
#include "interaction/physics/CollisionReporter.h"
#include "interaction/physics/PhysicsPropMarkers.h"
#include "interaction/physics/TestRigidBodiesInEditor.h"
#include "interaction/triggers/RealtimeVolumeTriggerTest.h"
#include "rendering/buoyancy/BouyancyTest.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "splines/SplineObjectData.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "tests/app/LevelBuilding.h"

namespace holms::test
{
namespace
{
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// The yard's floor: its top is at height 0.
void MakeGround(GameObject* parent)
{
    GameObject* ground = Child(parent, "Ground", Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>()->size = Vector3(30.0f, 1.0f, 20.0f);
}

Rigidbody* MakeCrate(GameObject* parent, const std::string& name, const Vector3& place)
{
    GameObject* crate = Child(parent, name, place);
    crate->AddComponent<engine::BoxCollider>()->size = Vector3(0.8f);
    auto* body = crate->AddComponent<Rigidbody>();
    body->mass = 2.0f;
    return body;
}

// Runs an edit-time tool as the editor would, outside play.
template <class Tool>
void RunInEditor(Tool&& tool)
{
    const bool playing = engine::Application::IsPlaying();
    engine::Application::SetIsPlaying(false);
    tool();
    engine::Application::SetIsPlaying(playing);
}

// West of the yard: three crates stacked and glued, and a charge beside them that goes off when the level
// opens (its blast comes after the crates in the level, so they are there to be found), ungluing them
// first and throwing them away from it.
void MakeBlastYard(GameObject* props)
{
    GameObject* tower = Child(props, "CrateTower");
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 3; ++i)
    {
        crates.push_back(MakeCrate(tower, "TowerCrate_" + std::to_string(i + 1),
                                   Vector3(-6.0f, 0.4f + 0.8f * float(i), 0.0f)));
        crates.back()->GetGameObject()->AddComponent<CollisionReporter>();
        if (i > 0)
            crates.back()->GetGameObject()->AddComponent<engine::FixedJoint>()->connectedBody.Reset(
                crates[size_t(i) - 1]);
    }
    // Not solid: its sphere only says how far the blast reaches.
    GameObject* charge = Child(props, "Charge", Vector3(-6.0f, 0.8f, -1.2f));
    auto* reach = charge->AddComponent<engine::SphereCollider>();
    reach->radius = 3.0f;
    reach->isTrigger = true;
    // It goes off as it is enabled: made with no layer to blast (the default), it is armed once placed.
    auto* blast = charge->AddComponent<AddExplosiveForce>();
    blast->power = 10.0f;
    blast->upwardsModifier = 1.0f;
    blast->breakJointsFirst = true;
    blast->usePowerAsAMultipleOfMass = true;
    blast->collideLayer = engine::LayerMask::GetMask("Default");
}

// Two lamps hung a metre under a beam, each yanked down once the level opens by a pull of 30 N that dies
// away over half a second. With its weight the link holds almost 40 N in the first step of the yank: the
// weaker link (20 N) gives then and its lamp drops to the floor; the stronger (100 N) holds.
void MakeLamps(GameObject* props)
{
    GameObject* beam = Child(props, "LampBeam", Vector3(1.0f, 3.0f, 2.0f));
    beam->AddComponent<engine::BoxCollider>()->size = Vector3(5.0f, 0.2f, 0.2f);
    auto* beamBody = beam->AddComponent<Rigidbody>();
    beamBody->isKinematic = true;
    const struct
    {
        const char* name;
        float x;
        float breakForce;
    } lamps[] = {{"Lamp_Weak", -0.5f, 20.0f}, {"Lamp_Strong", 2.5f, 100.0f}};
    for (const auto& lamp : lamps)
    {
        GameObject* object = Child(props, lamp.name, Vector3(lamp.x, 2.0f, 2.0f));
        object->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        auto* body = object->AddComponent<Rigidbody>();
        object->AddComponent<CollisionReporter>();
        auto* link = object->AddComponent<engine::ConfigurableJoint>();
        link->anchor = Vector3(0.0f, 1.0f, 0.0f);
        link->xMotion = link->yMotion = link->zMotion = engine::ConfigurableJointMotion::Locked;
        link->connectedBody.Reset(beamBody);
        link->breakForce = lamp.breakForce;
        auto* tug = object->AddComponent<ApplyForceToObject>();
        tug->target.Reset(body);
        tug->forceDirection = Vector3(0.0f, -1.0f, 0.0f);
        tug->forceStrength = 30.0f;
        tug->Activate = true;
    }
}

// East: a dinghy pulled to its mooring, its rope's end hooked to the dinghy's attach point by the rope's
// edit-time tool, so the rope follows the dinghy in.
void MakeDinghy(GameObject* props)
{
    GameObject* mooring = Child(props, "Mooring", Vector3(11.0f, 0.6f, 4.0f));
    GameObject* dinghy = Child(props, "Dinghy", Vector3(11.0f, 0.6f, 0.5f));
    dinghy->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* body = dinghy->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->drag = 2.0f;
    dinghy->AddComponent<ApplyPullForce>()->attractedTo.Reset(mooring);
    Child(dinghy, "Rope_AttachPoint", Vector3(0.0f, 0.2f, 0.3f));

    GameObject* rope = Child(props, "DinghyRope", Vector3(11.0f, 0.9f, 1.5f));
    GameObject* end = Child(rope, "RopeEnd");
    auto* mimic = end->AddComponent<MimicTransform>();
    mimic->mimicScale = false;
    auto* hook = end->AddComponent<AutoAttachBoatRope>();
    RunInEditor([hook] { hook->EditorEnable(); });
}

// A grid of floats on a pond, each set every frame on the water the pond's sampler works out under it;
// the pond's sea reads the ocean material and its wave map when the level starts.
void MakePond(GameObject* level)
{
    auto* material = engine::Resources::Load<engine::Material>("Physics/Ocean");
    GameObject* sea = Child(level, "Sea");
    auto* ocean = sea->AddComponent<WorldBouyancyController>();
    auto* seaRenderer = sea->AddComponent<engine::MeshRenderer>();
    seaRenderer->SetSharedMaterial(material);
    ocean->oceanRenderer.Reset(seaRenderer);

    GameObject* pond = Child(level, "Pond", Vector3(7.0f, 0.0f, -3.5f));
    auto* grid = pond->AddComponent<BouyancyTest>();
    grid->blueprint.Reset(engine::Resources::Load<engine::Blueprint>("Playground/FloatMarker"));
    grid->rows = 3;
    grid->cols = 4;
    grid->spacing = engine::Vector2(0.75f, 0.75f);
    grid->worldBouyancy.oceanMaterial.Reset(material);
    grid->worldBouyancy.UpdateMaterial();
    RunInEditor([grid] { grid->UpdateLayout(); });
}
}  // namespace

// The yard runs east along x from -15 to 15 and from -10 to 10 along z, its floor at height 0. A cart rolls
// east along z = 3 from x = -10 at 2 m/s of stage time, carrying a dark lantern; at x = 4 it rolls through a
// lighting volume that a level tool checks it against every frame, and its lantern is lit. Without the clock:
// at the west end a glued tower of crates is blasted apart as the level opens; by the beam two lamps are
// yanked down and the weaker link breaks; at the east end a dinghy is pulled to its mooring, its rope
// following; a grid of floats sits on the pond; a crate rests on the floor where a check looks for resting
// bodies.
void BuildPlaygroundLevel()
{
    GameObject* level = GameObject::Create("Level");
    const LevelSystems made = MakeLevelSystems(level);
    auto* movement = engine::Resources::Load<SplineObjectData>("Playground/Movement");

    GameObject* props = Child(level, "Props");
    MakeGround(props);
    MakeLamps(props);
    MakeDinghy(props);

    // The cart and its lantern.
    GameObject* paths = Child(level, "Paths");
    engine::Spline* cartPath = MakeLinearPath(paths, "Path_Cart");
    cartPath->CreateNode("Path_Cart_Start", Vector3(-10.0f, 0.0f, 3.0f));
    cartPath->CreateNode("Path_Cart_End", Vector3(14.0f, 0.0f, 3.0f));
    GameObject* markers = Child(level, "Markers");
    GameObject* cast = Child(level, "Carts");
    const PathWalker cart = MakePathWalker(cast, markers, "Cart", cartPath, movement);
    GameObject* hand = Child(cart.body->GetGameObject(), "Hook", Vector3(0.0f, 1.0f, 0.0f));
    auto* carrier = cart.body->GetGameObject()->AddComponent<LanternHolder>();
    carrier->attachToBones = {engine::Ref<engine::Transform>(hand->GetTransform())};
    MakeDarkLantern(level, carrier);

    GameObject* lighterObject = Child(props, "Lighter", Vector3(4.0f, 1.0f, 3.0f));
    auto* volume = lighterObject->AddComponent<engine::BoxCollider>();
    volume->size = Vector3(1.0f, 3.0f, 2.0f);
    volume->isTrigger = true;
    auto* lighter = lighterObject->AddComponent<TriggerLighter>();
    lighter->collisionCollider.Reset(volume);
    auto* check = Child(props, "LighterCheck")->AddComponent<RealtimeVolumeTriggerTest>();
    check->trigger.Reset(lighter);
    check->listToTest = {engine::Ref<StageTimeObjectController>(cart.controller)};

    // Props that carry only their settings.
    GameObject* popcorn = Child(props, "PopcornMachine", Vector3(-2.0f, 0.5f, -4.0f));
    popcorn->AddComponent<engine::BoxCollider>();
    popcorn->AddComponent<PopcornSim>();
    Rigidbody* tile = MakeCrate(props, "LooseTile", Vector3(-3.5f, 0.4f, -4.0f));
    auto* whenMoved = tile->GetGameObject()->AddComponent<TriggerGravityWhenMoved>();
    whenMoved->body.Reset(tile);
    whenMoved->myStartPos = tile->GetTransform()->GetPosition();
    whenMoved->moveAmount = 0.25f;
    GameObject* fruit = Child(props, "HangingFruit", Vector3(-1.0f, 2.5f, -4.0f));
    auto* fruitBody = fruit->AddComponent<Rigidbody>();
    fruitBody->isKinematic = true;
    auto* whenBelow = fruit->AddComponent<TriggerGravityWhenObjectIsBelowMyY>();
    whenBelow->body.Reset(fruitBody);
    whenBelow->checkObject.Reset(cart.body->GetTransform());
    whenBelow->yOffset = -1.5f;

    // A crate at rest on the floor and the dinghy afloat: the check pairs the first with the floor.
    Rigidbody* resting = MakeCrate(props, "RestingCrate", Vector3(2.0f, 0.4f, -2.0f));
    auto* restingCheck = Child(props, "RestingCheck")->AddComponent<TestRigidBodiesInEditor>();
    restingCheck->bodies = {
        engine::Ref<Rigidbody>(resting),
        engine::Ref<Rigidbody>(engine::GameObject::Find("Dinghy")->GetComponent<Rigidbody>())};

    MakePond(level);
    MakeBlastYard(props);

    made.frame->playModeBehaviours_serialized.emplace_back(made.input);
    made.frame->playModeBehaviours_serialized.emplace_back(made.manager);
    made.frame->playModeBehaviours_serialized.emplace_back(cart.spawn);
    made.frame->playModeBehaviours_serialized.emplace_back(cart.body);
    made.frame->playModeBehaviours_serialized.emplace_back(cart.controller);
    SplineNetworkBuilder(made.network).CollectLoadedScenes().Build();
}

}  // namespace holms::test
