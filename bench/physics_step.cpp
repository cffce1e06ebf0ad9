// Cost of the physics world's fixed step with 100 and 1,000 crates tumbling onto a floor, beside the same
// scene stepped in a bare Bullet world that the benchmark builds itself (the shapes, masses, damping,
// surfaces and solver settings the engine hands Bullet), and beside the cost of a whole frame of the same
// scene with the step switched off (the logic frame) and on. "rebuilds_per_step" counts the bodies the
// engine took out of Bullet and built again in a step: a tumbling pile changes nothing about its bodies.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include "bench/GoalReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace
{
constexpr float kStep = 0.02f;
constexpr int kStepsPerDrop = 100;

// Where crate `i` starts: columns of crates over the floor, a little turned, so that they fall, collide
// and tumble.
engine::Vector3 StartPosition(size_t i)
{
    const int column = static_cast<int>(i % 100);
    const int layer = static_cast<int>(i / 100);
    return {float(column % 10) * 1.5f - 7.0f, 1.0f + float(layer) * 1.2f, float(column / 10) * 1.5f - 7.0f};
}

engine::Vector3 StartAngles(size_t i)
{
    return {float(i % 7) * 5.0f, float(i % 11) * 9.0f, 0.0f};
}

struct Pile
{
    std::vector<engine::Rigidbody*> crates;

    explicit Pile(int count)
    {
        engine::Engine::Reset();
        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->size = {200.0f, 1.0f, 200.0f};
        floor->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        for (int i = 0; i < count; ++i)
        {
            engine::GameObject* crate = engine::GameObject::Create("Crate");
            crate->AddComponent<engine::BoxCollider>();
            crates.push_back(crate->AddComponent<engine::Rigidbody>());
        }
        Drop();
    }
    ~Pile() { engine::Engine::Reset(); }

    void Drop()
    {
        for (size_t i = 0; i < crates.size(); ++i)
        {
            engine::Transform* t = crates[i]->GetTransform();
            t->SetPosition(StartPosition(i));
            t->SetEulerAngles(StartAngles(i));
            crates[i]->SetVelocity(engine::Vector3(0.0f));
            crates[i]->SetAngularVelocity(engine::Vector3(0.0f));
            crates[i]->WakeUp();
        }
    }
};

// Steps the pile `step` a step per iteration, dropping it again every `kStepsPerDrop` steps (untimed). The
// first step (which builds the world) is not measured.
template <class Pile, class Step>
void StepPile(benchmark::State& state, Pile& pile, Step step)
{
    step();
    int steps = 0;
    for (auto _ : state)
    {
        if (++steps % kStepsPerDrop == 0)
        {
            state.PauseTiming();
            pile.Drop();
            state.ResumeTiming();
        }
        step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PhysicsFixedStep(benchmark::State& state)
{
    Pile pile(static_cast<int>(state.range(0)));
    const int64_t rebuildsBefore = engine::Physics::GetRebuildCount();
    StepPile(state, pile, [] { engine::Physics::Simulate(kStep); });
    state.counters["rebuilds_per_step"] =
        benchmark::Counter(static_cast<double>(engine::Physics::GetRebuildCount() - rebuildsBefore),
                           benchmark::Counter::kAvgIterations);
}
// Repeated, and run interleaved with the bare world's (see main), so that the ratios are taken between
// medians measured under the same load; long enough for each run to see the pile fall and settle.
constexpr int kRepetitions = 9;
constexpr double kMinSeconds = 1.0;
BENCHMARK(BM_PhysicsFixedStep)->Arg(100)->Arg(1000)->Repetitions(kRepetitions)->MinTime(kMinSeconds);

// The same pile in a Bullet world of its own, built as the engine builds its bodies: a compound shape of
// one box per body and for the floor, gravity on each body, the engine's sleeping thresholds, damping,
// default surface and rule for combining two surfaces.
struct BarePile
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCollisionObject> floor;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> crates;

    explicit BarePile(int count)
    {
        world.setGravity(btVector3(0, 0, 0));
        // The engine's rule for two touching surfaces: the average of their friction and bounciness.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b)
        { return (a->getRestitution() + b->getRestitution()) * btScalar(0.5); };
        gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b)
        { return (a->getFriction() + b->getFriction()) * btScalar(0.5); };
        auto* floorCompound = Compound(btVector3(100.0f, 0.5f, 100.0f));
        floor = std::make_unique<btCollisionObject>();
        floor->setCollisionShape(floorCompound);
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        Surface(*floor);
        world.addCollisionObject(floor.get());
        // Angular drag 0.05 a second, as Bullet's damping for the step.
        const btScalar angularDamping = btScalar(1.0 - std::pow(1.0 + 0.05 * kStep, -1.0 / kStep));
        for (int i = 0; i < count; ++i)
        {
            btCollisionShape* shape = Compound(btVector3(0.5f, 0.5f, 0.5f));
            btVector3 inertia(0, 0, 0);
            shape->calculateLocalInertia(1.0f, inertia);
            motions.push_back(std::make_unique<btDefaultMotionState>(btTransform::getIdentity()));
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, motions.back().get(), shape, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setDamping(0, angularDamping);
            Surface(*body);
            world.addRigidBody(body.get());
            body->setGravity(btVector3(0, -9.81f, 0));
            crates.push_back(std::move(body));
        }
        Drop();
    }
    ~BarePile()
    {
        for (auto& crate : crates)
            world.removeRigidBody(crate.get());
        world.removeCollisionObject(floor.get());
    }

    btCollisionShape* Compound(const btVector3& halfExtents)
    {
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform::getIdentity(), shapes.back().get());
        shapes.push_back(std::move(compound));
        return shapes.back().get();
    }

    static void Surface(btCollisionObject& object)
    {
        object.setFriction(0.6f);
        object.setRestitution(0.0f);
    }

    void Drop()
    {
        for (size_t i = 0; i < crates.size(); ++i)
        {
            const engine::Vector3 p = StartPosition(i);
            const engine::Quaternion q = engine::QuaternionFromEuler(StartAngles(i));
            const btQuaternion turn(q.x, q.y, q.z, q.w);
            const btTransform pose(turn, btVector3(p.x, p.y, p.z));
            btRigidBody& body = *crates[i];
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.getMotionState()->setWorldTransform(pose);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.activate(true);
        }
    }
};

void BM_BareBulletStep(benchmark::State& state)
{
    BarePile pile(static_cast<int>(state.range(0)));
    StepPile(state, pile, [&pile] { pile.world.stepSimulation(kStep, 0, kStep); });
}
BENCHMARK(BM_BareBulletStep)->Arg(100)->Arg(1000)->Repetitions(kRepetitions)->MinTime(kMinSeconds);

void RunFrames(benchmark::State& state, bool simulate)
{
    Pile pile(static_cast<int>(state.range(0)));
    engine::Physics::autoSimulation = simulate;
    // A frame of exactly one fixed step, so that the two benchmarks compare like with like.
    StepPile(state, pile, [] { engine::FrameDriver::RunFrame(kStep); });
}

void BM_LogicFrame(benchmark::State& state)
{
    RunFrames(state, false);
}
BENCHMARK(BM_LogicFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPhysics(benchmark::State& state)
{
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithPhysics)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return holms::bench::RunWithGoals(
        argc, argv,
        [](holms::bench::GoalReporter& reporter)
        {
            const std::string repeats = holms::bench::RepeatedRunName(kMinSeconds, kRepetitions);
            const std::string engine = "BM_PhysicsFixedStep/";
            const std::string bare = "BM_BareBulletStep/";
            reporter.AddRatioGoal("1,000 crates: the engine's step against bare Bullet's",
                                  engine + "1000" + repeats, bare + "1000" + repeats, 1.15);
            // From 100 to 1,000 crates the engine's step grows no more than bare Bullet's.
            reporter.AddGrowthGoal("100 to 1,000 crates: the engine's growth against Bullet's",
                                   engine + "1000" + repeats, engine + "100" + repeats,
                                   bare + "1000" + repeats, bare + "100" + repeats, 1.0);
        },
        holms::bench::Interleaving::On);
}
