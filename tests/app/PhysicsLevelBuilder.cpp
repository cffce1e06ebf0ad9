#include "tests/app/PhysicsLevelBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmStandardActions.h"
#include "engine/fsm/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "foundation/game/MeshData.h"
#include "interaction/effects/NoiseWander.h"
#include "interaction/elementals/ElementalHoverZone.h"
#include "interaction/elementals/SimpleWander.h"
#include "interaction/physics/ApplyForceToObject.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/BeachBall.h"
#include "interaction/physics/CollisionReporter.h"
#include "interaction/physics/MassFromPhysicMaterial.h"
#include "interaction/physics/QuickRope.h"
#include "rendering/buoyancy/BouyancyParticleTrigger.h"
#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "stagetime/physics/RecordedStageTimePhysicsData.h"
#include "stagetime/physics/StageTimeClothPhysics.h"
#include "stagetime/physics/StageTimePhysics.h"
#include "stagetime/physics/StageTimePhysicsEvent.h"
#include "tests/app/LevelBuilding.h"

namespace holms::test
{
namespace
{
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

constexpr float kFixedStep = 0.02f;
// Physics seconds between two recorded poses.
constexpr float kRecordingStep = 0.05f;
// The sea's surface; the quay's top stands a metre above it.
constexpr float kQuayTop = 1.0f;
// The barrel's recording ends once it is this far under.
constexpr float kBarrelSunk = -0.6f;

void MakeQuay(GameObject* parent)
{
    GameObject* quay = Child(parent, "Quay", Vector3(1.0f, kQuayTop - 0.5f, 0.0f));
    quay->AddComponent<engine::BoxCollider>()->size = Vector3(14.0f, 1.0f, 6.0f);
}

// Three wooden crates held up in the air at angles above the quay; their masses come from their wood.
std::vector<Rigidbody*> MakeCrates(GameObject* parent)
{
    GameObject* stack = Child(parent, "Crates");
    const Vector3 places[] = {{0.0f, 3.0f, 0.0f}, {0.4f, 4.6f, 0.3f}, {-0.5f, 6.0f, -0.2f}};
    const Vector3 turns[] = {{20.0f, 0.0f, 35.0f}, {0.0f, 30.0f, -25.0f}, {40.0f, 10.0f, 0.0f}};
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* crate = Child(stack, "Crate_" + std::to_string(i + 1), places[i]);
        crate->GetTransform()->SetRotation(engine::QuaternionFromEuler(turns[i]));
        crate->AddComponent<engine::BoxCollider>()->size = Vector3(0.8f);
        crates.push_back(crate->AddComponent<Rigidbody>());
    }
    auto* mass = stack->AddComponent<MassFromPhysicMaterial>();
    mass->OnEnable();
    mass->CalcMass(MaterialEnums::Wood);
    return crates;
}

Rigidbody* MakeBarrel(GameObject* parent)
{
    GameObject* barrel = Child(parent, "Barrel", Vector3(7.5f, kQuayTop + 0.31f, 0.0f));
    barrel->AddComponent<engine::BoxCollider>()->size = Vector3(0.6f);
    auto* body = barrel->AddComponent<Rigidbody>();
    body->mass = 20.0f;
    return body;
}

std::vector<MultiRecordedStageTimePhysicsData::QuantTxList> Capture(
    const std::vector<RecordedStageTimePhysicsData::Recorder>& recorders)
{
    std::vector<MultiRecordedStageTimePhysicsData::QuantTxList> lists;
    for (const RecordedStageTimePhysicsData::Recorder& recorder : recorders)
        lists.emplace_back(recorder.Capture());
    return lists;
}

// The flag: a grid of vertices hanging from its pole along x, a row every 0.4 m down.
constexpr int kFlagColumns = 4;
constexpr int kFlagRows = 3;
constexpr float kFlagSpacing = 0.4f;
const Vector3 kFlagPlace{5.0f, kQuayTop + 2.5f, -2.5f};

Vector3 FlagVertex(int row, int column)
{
    return Vector3(kFlagSpacing * float(column), -kFlagSpacing * float(row), 0.0f);
}

// Simulates the flag as point masses linked to their right and lower neighbours, the column on the pole
// held still, blown by gusts along z for four seconds; each vertex is sampled in the flag's own space.
void RecordFlag(GameObject* parent, PhysicsLevelRecording& recording)
{
    GameObject* flag = Child(parent, "Flag", kFlagPlace);
    std::vector<Rigidbody*> nodes;
    for (int row = 0; row < kFlagRows; ++row)
    {
        for (int column = 0; column < kFlagColumns; ++column)
        {
            GameObject* node = Child(flag, "FlagNode", FlagVertex(row, column));
            auto* body = node->AddComponent<Rigidbody>();
            body->mass = 0.1f;
            body->drag = 1.0f;
            body->isKinematic = column == 0;
            nodes.push_back(body);
        }
    }
    const auto link = [&](int from, int to)
    {
        auto* joint = nodes[size_t(from)]->GetGameObject()->AddComponent<engine::ConfigurableJoint>();
        joint->xMotion = joint->yMotion = joint->zMotion = engine::ConfigurableJointMotion::Locked;
        joint->connectedBody.Reset(nodes[size_t(to)]);
    };
    for (int row = 0; row < kFlagRows; ++row)
    {
        for (int column = 0; column < kFlagColumns; ++column)
        {
            const int index = row * kFlagColumns + column;
            if (column + 1 < kFlagColumns)
                link(index, index + 1);
            if (row + 1 < kFlagRows)
                link(index, index + kFlagColumns);
        }
    }
    std::vector<RecordedStageTimePhysicsData::Recorder> recorders;
    for (Rigidbody* node : nodes)
        recorders.emplace_back(kRecordingStep, node->GetTransform()->GetLocalPosition(),
                               engine::QuaternionIdentity());
    for (int step = 1; step <= 200; ++step)
    {
        const float time = float(step) * kFixedStep;
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            const float phase = float(i % kFlagColumns);
            nodes[i]->AddForce(Vector3(0.0f, 0.0f, 0.6f + 0.4f * std::sin(5.0f * time + phase)));
        }
        engine::Physics::Simulate(kFixedStep);
        for (size_t i = 0; i < nodes.size(); ++i)
            recorders[i].Push(nodes[i]->GetTransform()->GetLocalPosition(),
                              nodes[i]->GetTransform()->GetRotation(), time);
    }
    recording.flag = Capture(recorders);
    for (int row = 0; row < kFlagRows; ++row)
    {
        for (int column = 0; column < kFlagColumns; ++column)
            recording.flagVertices.push_back(FlagVertex(row, column));
    }
    for (int row = 0; row + 1 < kFlagRows; ++row)
    {
        for (int column = 0; column + 1 < kFlagColumns; ++column)
        {
            const int32_t a = row * kFlagColumns + column;
            recording.flagTriangles.insert(
                recording.flagTriangles.end(),
                {a, a + kFlagColumns, a + 1, a + 1, a + kFlagColumns, a + kFlagColumns + 1});
        }
    }
}

// Notes the first time its crate touches the quay, and where.
class FirstTouch : public engine::Component, public engine::ICollisionHandler
{
public:
    void OnCollisionEnter(const engine::Collision& collision) override
    {
        if (touched || !collision.gameObject || collision.gameObject->GetName() != "Quay" ||
            collision.contacts.empty())
            return;
        touched = true;
        time = *clock;
        point = collision.contacts.front().point;
    }

    const float* clock = nullptr;
    bool touched = false;
    float time = 0.0f;
    Vector3 point{0.0f};
};

// A recording of the bodies, played by the level's clock from `startTime` on.
StageTimePhysics* MakePlayback(GameObject* object, const std::vector<Rigidbody*>& bodies, const char* path,
                               float startTime)
{
    auto* sim = object->AddComponent<StageTimePhysics>();
    sim->physicsRecordingData.Reset(engine::Resources::Load<MultiRecordedStageTimePhysicsData>(path));
    sim->setStartTimeOnEnable = false;
    sim->startTime = startTime;
    for (Rigidbody* body : bodies)
    {
        // Moved by the clock only.
        body->isKinematic = true;
        sim->bodiesToRecord.emplace_back(body);
    }
    return sim;
}

// A particle burst of a second on the object, played by its clock.
StageTimeParticles* AddBurst(GameObject* object, float rate)
{
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.looping = false;
    system->main.duration = 1.0f;
    system->emission.rateOverTime = rate;
    auto* particles = object->AddComponent<StageTimeParticles>();
    particles->particleSys.Reset(system);
    particles->duration = 1.0f;
    return particles;
}

// The event's sound (made by its edit-time tool) and its particle burst of a second.
StageTimePhysicsEvent* MakeEvent(GameObject* parent, const std::string& name, StageTimePhysics* sim,
                                 float physicsTime, const Vector3& point, const std::string& sound)
{
    auto* event = Child(parent, name)->AddComponent<StageTimePhysicsEvent>();
    event->physicsSim.Reset(sim);
    event->physicsTime = physicsTime;
    event->collisionPoint = point;
    event->hasAudio = true;
    event->audioEventForwards = sound;
    event->audioEventBackwards = sound + "_Reverse";
    event->UpdateAudioEditTime();
    event->stageTimeParticles.Reset(AddBurst(Child(parent, name + "_Particles"), 40.0f));
    event->UpdateEventSettings();
    return event;
}
}  // namespace

PhysicsLevelRecording RecordPhysicsLevel()
{
    PhysicsLevelRecording recording;
    recording.step = kRecordingStep;
    GameObject* scratch = GameObject::Create("Recording");
    MakeQuay(scratch);
    const std::vector<Rigidbody*> crates = MakeCrates(scratch);
    Rigidbody* barrel = MakeBarrel(scratch);
    // Pushed off the end of the quay, upright.
    barrel->SetVelocity(Vector3(2.5f, 1.5f, 0.0f));

    float time = 0.0f;
    auto* touch = crates.front()->GetGameObject()->AddComponent<FirstTouch>();
    touch->clock = &time;
    std::vector<RecordedStageTimePhysicsData::Recorder> crateRecorders;
    for (Rigidbody* crate : crates)
        crateRecorders.emplace_back(kRecordingStep, crate->GetTransform());
    std::vector<RecordedStageTimePhysicsData::Recorder> barrelRecorder{
        {kRecordingStep, barrel->GetTransform()}};
    bool cratesDone = false;
    bool barrelDone = false;
    // The crates until they rest (5 s at most), the barrel until it has sunk.
    for (int step = 1; !(cratesDone && barrelDone) && step <= 500; ++step)
    {
        engine::Physics::Simulate(kFixedStep);
        time = float(step) * kFixedStep;
        if (!cratesDone)
        {
            bool resting = true;
            for (size_t i = 0; i < crates.size(); ++i)
            {
                crateRecorders[i].Push(crates[i]->GetTransform(), time);
                resting = resting && crateRecorders[i].IsAtRest();
            }
            cratesDone = resting || time > 5.0f;
        }
        if (!barrelDone)
        {
            const float y = barrel->GetTransform()->GetPosition().y;
            if (recording.splashTime == 0.0f && y < 0.0f)
            {
                recording.splashTime = time;
                recording.splashPoint = barrel->GetTransform()->GetPosition();
            }
            barrelRecorder.front().Push(barrel->GetTransform(), time);
            barrelDone = barrelRecorder.front().LastStep().pos.y < kBarrelSunk;
        }
    }
    RecordFlag(scratch, recording);
    recording.crates = Capture(crateRecorders);
    recording.barrel = Capture(barrelRecorder);
    recording.thudTime = touch->time;
    recording.thudPoint = touch->point;
    engine::Object::DestroyImmediate(scratch);
    return recording;
}

void MakeOceanWaves(engine::Texture& map)
{
    // A tile the sea repeats every 8 m (the material's wave scale): whole cycles across it, so it wraps
    // without a seam; the scroll moves it along x.
    constexpr int kSize = 32;
    constexpr float kTwoPi = 6.2831855f;
    std::vector<engine::Color> texels;
    for (int y = 0; y < kSize; ++y)
    {
        for (int x = 0; x < kSize; ++x)
        {
            const float u = float(x) / float(kSize);
            const float v = float(y) / float(kSize);
            const float swell = 0.55f * std::sin(kTwoPi * (2.0f * u + v)) +
                                0.35f * std::sin(kTwoPi * (3.0f * u - 2.0f * v) + 1.3f);
            const auto green = uint8_t(std::lround(127.5f + 127.5f * swell));
            texels.push_back(engine::ToColor(engine::Color32(128, green, 255, 255)));
        }
    }
    map.SetPixels(kSize, kSize, std::move(texels));
}

void MakeFlagCloth(const PhysicsLevelRecording& recording, engine::Mesh& mesh)
{
    mesh.vertices = recording.flagVertices;
    mesh.triangles = recording.flagTriangles;
    mesh.RecalculateNormals();
}

// The quay runs east along x from -6 to 8, its top a metre above the sea. From stage time 1 three crates
// tumble onto it near x = 0 (a thud as the first lands); from stage time 4 a barrel goes over its east end,
// splashes into the sea and, once its fall is over, floats on the waves; past the end the swell splashes
// over a rock. Along the quay, without the clock: a beach ball pushed east, rolling and spraying until it
// is put away, a rope hanging between two posts, a gull and a firefly wandering, and past the end a dinghy
// pulled to its mooring.
void BuildPhysicsLevel(const PhysicsLevelRecording& recording)
{
    GameObject* level = GameObject::Create("Level");
    const LevelSystems made = MakeLevelSystems(level);
    // The wanderers are updated through the central list.
    made.systems->AddComponent<CentralUpdateManager>();

    GameObject* sound = Child(level, "Sound");
    MakeSoundGroup(sound, "Crate_Thud", "Physics/Sound/Thud");
    MakeSoundGroup(sound, "Crate_Thud_Reverse", "Physics/Sound/Thud");
    MakeSoundGroup(sound, "Barrel_Splash", "Physics/Sound/Splash");
    MakeSoundGroup(sound, "Barrel_Splash_Reverse", "Physics/Sound/Splash");
    MakeSoundGroup(sound, "Hose_Event_BeachBallMove", "Physics/Sound/BallRoll");
    MakeSoundGroup(sound, "Hose_Event_BeachBallSpray", "Physics/Sound/BallSpray");

    // The sea: its renderer draws the level's ocean material, whose wave scale, speed, height and wave map
    // ("Physics/OceanWaves") the sampler reads; the waves scroll on the ocean's clock.
    GameObject* sea = Child(level, "Sea");
    auto* ocean = sea->AddComponent<WorldBouyancyController>();
    auto* seaRenderer = sea->AddComponent<engine::MeshRenderer>();
    seaRenderer->SetSharedMaterial(engine::Resources::Load<engine::Material>("Physics/Ocean"));
    ocean->oceanRenderer.Reset(seaRenderer);
    // A rock awash past the quay: the swell splashes over it whenever it rises quickly over its top.
    GameObject* rock = Child(sea, "SplashRock", Vector3(9.0f, 0.0f, -3.5f));
    // Over before the level starts.
    AddBurst(rock, 30.0f)->creationTime = -2.0f;
    rock->AddComponent<BouyancyParticleTrigger>();

    GameObject* props = Child(level, "Props");
    MakeQuay(props);

    // The recorded falls.
    const std::vector<Rigidbody*> crates = MakeCrates(props);
    StageTimePhysics* crateFall = MakePlayback(crates.front()->GetTransform()->GetParent()->GetGameObject(),
                                               crates, "Physics/CrateFall", 1.0f);
    Rigidbody* barrel = MakeBarrel(props);
    StageTimePhysics* barrelFall =
        MakePlayback(barrel->GetGameObject(), {barrel}, "Physics/BarrelFall", 4.0f);
    GameObject* events = Child(level, "PhysicsEvents");
    StageTimePhysicsEvent* thud =
        MakeEvent(events, "CrateThud", crateFall, recording.thudTime, recording.thudPoint, "Crate_Thud");
    StageTimePhysicsEvent* splash = MakeEvent(events, "BarrelSplash", barrelFall, recording.splashTime,
                                              recording.splashPoint, "Barrel_Splash");

    // The barrel floats from the end of its fall: its float blends in over a second and a half.
    GameObject* floatObject = Child(barrel->GetGameObject(), "Barrel_Float");
    floatObject->AddComponent<engine::MeshRenderer>();
    auto* floater = floatObject->AddComponent<FakeBouyancy>();
    floater->samples = {{0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}, {-0.3f, 0.3f}};
    auto* takeover = barrel->GetGameObject()->AddComponent<BouyancyTakeoverAfterPhysics>();
    takeover->fakeBouyancy.Reset(floater);
    const QuantTx last = recording.barrel.front().transforms.back();
    takeover->lastPhysicsPosition = last.pos;
    takeover->lastPhysicsRotation = last.rot;
    takeover->bouyancyTakeoverTime = barrelFall->ConvertPhysicsTimeToSceneTime(
        float(recording.barrel.front().Length() - 1) * recording.step);
    takeover->bouyancyCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.5f, 1.0f);

    // The beach ball: pushed east for half a second, it rolls (and sounds it), sprays, and is put away.
    GameObject* ballProp = Child(props, "BeachBallProp", Vector3(-4.0f, kQuayTop, -1.5f));
    GameObject* ball = Child(ballProp, "BeachBall", Vector3(0.0f, 0.4f, 0.0f));
    ball->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->mass = 0.3f;
    ballBody->drag = 0.3f;
    ball->AddComponent<CollisionReporter>();
    auto* push = ball->AddComponent<ApplyForceToObject>();
    push->target.Reset(ballBody);
    push->forceDirection = Vector3(1.0f, 0.0f, 0.0f);
    push->Activate = true;
    auto* beachBall = ballProp->AddComponent<BeachBall>();
    beachBall->beachBallObject.Reset(ball);
    auto* ballClip = ballProp->AddComponent<engine::StateMachine>();
    ballClip->fsmName = "BeachBall";
    ballClip->AddState("Rolling");
    ballClip->AddState("Spraying");
    ballClip->AddState("PutAway");
    ballClip->AddAction<engine::SendMessage>("Rolling")->functionName = "PlayRollSFX";
    ballClip->AddAction<engine::Wait>("Rolling")->time = engine::FsmFloat(2.0f);
    ballClip->AddTransition("Rolling", "FINISHED", "Spraying");
    ballClip->AddAction<engine::SendMessage>("Spraying")->functionName = "PlaySpraySFX";
    ballClip->AddAction<engine::Wait>("Spraying")->time = engine::FsmFloat(1.5f);
    ballClip->AddTransition("Spraying", "FINISHED", "PutAway");
    ballClip->AddAction<engine::SendMessage>("PutAway")->functionName = "DisableBeachBall";

    // The rope between two posts, laid out and linked by its edit-time tool.
    GameObject* rope = Child(props, "Rope", Vector3(-5.0f, kQuayTop + 1.5f, 2.5f));
    auto* quickRope = rope->AddComponent<QuickRope>();
    quickRope->distance = 0.75f;
    for (int i = 0; i < 6; ++i)
    {
        GameObject* node = Child(rope, "RopeNode_" + std::to_string(i), Vector3(0.8f * float(i), 0.0f, 0.0f));
        quickRope->nodes.emplace_back(node->GetTransform());
    }
    // The tool runs in the editor only.
    const bool playing = engine::Application::IsPlaying();
    engine::Application::SetIsPlaying(false);
    quickRope->EditorUpdate();
    engine::Application::SetIsPlaying(playing);

    // The dinghy past the end of the quay, pulled to its mooring and slowed by the water.
    GameObject* mooring = Child(props, "Mooring", Vector3(10.0f, 0.3f, 2.0f));
    GameObject* dinghy = Child(props, "Dinghy", Vector3(10.0f, 0.3f, -2.0f));
    dinghy->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* dinghyBody = dinghy->AddComponent<Rigidbody>();
    dinghyBody->useGravity = false;
    dinghyBody->drag = 2.0f;
    dinghy->AddComponent<ApplyPullForce>()->attractedTo.Reset(mooring);

    // A gull jiggling over the crates, and a firefly drifting in its zone by the posts.
    auto* gull = Child(props, "Gull", Vector3(2.0f, 5.0f, -2.0f))->AddComponent<NoiseWander>();
    gull->transformEffect = Vector3(0.5f, 0.3f, 0.5f);
    gull->rotationEffect = Vector3(0.0f, 20.0f, 0.0f);
    gull->rate = 0.5f;
    GameObject* zoneObject = Child(props, "FireflyZone", Vector3(-3.0f, kQuayTop + 1.0f, -2.0f));
    zoneObject->GetTransform()->SetLocalScale(Vector3(1.5f, 0.5f, 1.0f));
    auto* zone = zoneObject->AddComponent<ElementalHoverZone>();
    auto* firefly = Child(props, "Firefly")->AddComponent<SimpleWander>();
    firefly->wanderZone.Reset(zone);

    // The flag waves by the clock, to and fro through its recording: the live cloth only records.
    GameObject* flag = Child(props, "Flag", kFlagPlace);
    auto* cloth = flag->AddComponent<StageTimeClothPhysics>();
    cloth->physicsRecordingData.Reset(
        engine::Resources::Load<MultiRecordedStageTimePhysicsData>("Physics/FlagWave"));
    cloth->playbackMeshData.Reset(engine::Resources::Load<MeshData>("Physics/FlagMesh"));
    cloth->setStartTimeOnEnable = false;
    GameObject* liveCloth = Child(flag, "Flag_Cloth");
    cloth->clothToRecord.Reset(liveCloth->AddComponent<engine::Cloth>());
    // The live cloth's mesh gives the rest normals that the recording's turns are applied to.
    auto* clothRenderer = liveCloth->AddComponent<engine::SkinnedMeshRenderer>();
    clothRenderer->sharedMesh.Reset(engine::Resources::Load<engine::Mesh>("Physics/FlagCloth"));
    cloth->meshToRecord.Reset(clothRenderer);
    GameObject* playback = Child(flag, "Flag_Playback");
    cloth->playbackMeshFilter.Reset(playback->AddComponent<engine::MeshFilter>());
    playback->AddComponent<engine::MeshRenderer>();

    // Play order: input, stage time, then the physics events before the sound players they start.
    made.frame->playModeBehaviours_serialized.emplace_back(made.input);
    made.frame->playModeBehaviours_serialized.emplace_back(made.manager);
    for (StageTimePhysicsEvent* event : {thud, splash})
        made.frame->playModeBehaviours_serialized.emplace_back(event);
    for (StageTimePhysicsEvent* event : {thud, splash})
        made.frame->playModeBehaviours_serialized.emplace_back(event->stageTimeAudioEventPlayer.Get());
}

}  // namespace holms::test
