/*
 * Checks components that recolour, switch, prewarm or follow particles, and one that keeps a local
 * trail. Tests fill a particle system by hand, add the component under test, step a frame and read
 * the particles back from the system. The hand-made particles live for 100 seconds, so none runs
 * out during a test, and their seeds tell an old particle from a new one. The blueprint tests add
 * a temporary content folder, from which the copies carried by the particles are loaded.
 */
#include "app/GameTypes.h"
#include "interaction/effects/ParticleComponents.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{
class ParticleComponentsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
    }

    engine::ParticleSystem* MakeSystem(const std::vector<engine::Vector3>& positions)
    {
        auto* system = engine::GameObject::Create("Particles", scene)->AddComponent<engine::ParticleSystem>();
        SetParticles(*system, positions);
        return system;
    }

    // Replaces the whole set of particles. Seeds count up from firstSeed, so a second call with
    // another start gives particles that a component tracking seeds takes for new ones, even in
    // the same slots.
    static void SetParticles(engine::ParticleSystem& system, const std::vector<engine::Vector3>& positions,
                             uint32_t firstSeed = 1)
    {
        std::vector<engine::Particle> particles;
        for (const engine::Vector3& position : positions)
        {
            engine::Particle particle;
            particle.position = position;
            particle.remainingLifetime = particle.startLifetime = 100.0f;
            particle.randomSeed = firstSeed++;
            particle.startSize = 0.5f;
            particles.push_back(particle);
        }
        system.SetParticles(particles);
    }

    engine::Scene scene;
};

// The gradient value equals its position, so an expected colour is simply the normalised distance
// times 255. The second list keeps alpha at 1 throughout.
engine::Gradient BlackToWhite()
{
    return engine::Gradient(
        {{engine::Color(0.0f, 0.0f, 0.0f), 0.0f}, {engine::Color(1.0f, 1.0f, 1.0f), 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

TEST_F(ParticleComponentsTest, DistanceGradientColoursByTheNearestTrackedObject)
{
    auto* system = MakeSystem({{0.5f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}});
    auto* gradient =
        engine::GameObject::Create("Gradient", scene)->AddComponent<PerParticleDistanceGradient>();
    gradient->gradient = BlackToWhite();
    // The null entry stands for a system that has gone; the component has to pass over it and
    // still colour the first.
    gradient->particleSystems = {system, nullptr};
    // The tracked object sits at the origin, so the x of each particle is its distance: 0.5 falls
    // at the start of the gradient, 2 at its middle and 5 at its end.
    gradient->objectsToTrack = {engine::GameObject::Create("Light", scene)->GetTransform()};
    Step();
    const auto& particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 3u);
    EXPECT_EQ(particles[0].startColor.r, 0);
    EXPECT_EQ(particles[1].startColor.r, 127);  // 0.5 × 255, truncated
    EXPECT_EQ(particles[2].startColor.r, 255);

    // A custom channel leaves the start colours alone and writes the stream in particle order.
    gradient->customChannel = ParticleColourChannel::CUSTOM_CHANNEL_2;
    gradient->objectsToTrack.front()->SetPosition({5.0f, 0.0f, 0.0f});
    // With the light at x = 5, the first particle is 4.5 away and gets 1 in the custom stream,
    // while the last is at distance 0 and gets 0. The first particle's start colour stays at 0,
    // although its new distance would have made it white.
    Step();
    EXPECT_EQ(system->GetParticles()[0].startColor.r, 0);
    EXPECT_FLOAT_EQ(system->GetParticles()[0].customData2.x, 1.0f);
    EXPECT_FLOAT_EQ(system->GetParticles()[2].customData2.x, 0.0f);
    EXPECT_EQ(gradient->particleHelper.customData.size(), 3u);
}

TEST_F(ParticleComponentsTest, CloudsShadeFromShadowAtTheBottomToHighlightAtTheTop)
{
    auto* system =
        MakeSystem({{0.0f, -51.0f, 0.0f}, {0.0f, -50.5f, 0.0f}, {0.0f, -50.0f, 0.0f}, {0.0f, 3.0f, 0.0f}});
    system->main.maxParticles = 10;
    auto* cloud = system->GetGameObject()->AddComponent<ParticleCloudColour>();
    cloud->shadow._colour = engine::Color(0.0f, 0.0f, 0.0f);
    cloud->highlight._colour = engine::Color(1.0f, 1.0f, 1.0f);
    cloud->alpha = 0.5f;
    Step();
    const auto& particles = system->GetParticles();
    // The shade runs over one unit of height: −51 gives 0, −50.5 gives 0.5 × 255 = 127 after
    // truncation, and −50 gives 255. The particle at height 3 is clamped to the highlight.
    const uint8_t expected[] = {0, 127, 255, 255};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(particles[i].startColor.g, expected[i]) << i;
    EXPECT_EQ(particles[0].startColor.a, 127);
    // The buffer is sized by maxParticles, 10, and not by the four live particles.
    EXPECT_EQ(cloud->m_Particles.size(), 10u);

    auto* set = engine::GameObject::Create("Sky", scene)->AddComponent<SetChildCloudAlpha>();
    system->GetTransform()->SetParent(set->GetTransform());
    // An alpha of 0 switches the child object off altogether. To bring it back at 0.3, the parent
    // has to reach children that are inactive as well.
    set->alpha = 0.0f;
    Step();
    EXPECT_FALSE(system->GetGameObject()->GetActiveSelf());
    set->alpha = 0.3f;
    Step();
    EXPECT_TRUE(system->GetGameObject()->GetActiveSelf());
    EXPECT_FLOAT_EQ(cloud->alpha, 0.3f);
}

TEST_F(ParticleComponentsTest, TheSwitchedSystemStartsStoppedAndFollowsItsFlag)
{
    auto* system = MakeSystem({});
    // The system is already playing when the trigger is added. Its flag starts as false, so the
    // first frame has to stop the system and turn emission off.
    system->Play();
    auto* trigger = system->GetGameObject()->AddComponent<TriggerParticleSystem>();
    trigger->clearOnChange = true;
    Step();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->emission.enabled);
    trigger->isPlaying = true;
    Step();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->emission.enabled);
    SetParticles(*system, {{0.0f, 0.0f, 0.0f}});
    // The particle has nearly all of its 100 s left, so only clearOnChange can have emptied the
    // system two frames after the flag went off.
    trigger->isPlaying = false;
    Step(2);
    EXPECT_TRUE(system->GetParticles().empty());
}

TEST_F(ParticleComponentsTest, TheLocalTrailKeepsItsLastPointsInOrder)
{
    engine::GameObject* object = engine::GameObject::Create("Trail", scene);
    object->AddComponent<engine::LineRenderer>();
    engine::GameObject* followed = engine::GameObject::Create("Tip", object->GetTransform());
    auto* trail = object->AddComponent<TrailRendererLocal>();
    trail->objToFollow.Reset(followed->GetTransform());
    trail->limitTrailLength = true;
    Step();
    ASSERT_TRUE(trail->myLine);
    EXPECT_FALSE(trail->myLine->useWorldSpace);
    // The first frame already records the starting position as a point.
    EXPECT_EQ(trail->myLine->GetPositionCount(), 1);
    // Fifteen moves of one unit add 15 points to the starting one, 16 in all. The limit of 10
    // drops the oldest six, x = 0 to 5, which leaves 6 at the front and 15 at the back.
    for (int i = 1; i <= 15; ++i)
    {
        followed->GetTransform()->SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        Step();
        EXPECT_LE(trail->myLine->GetPositionCount(), 10);
    }
    EXPECT_FLOAT_EQ(trail->myLine->GetPosition(0).x, 6.0f);
    EXPECT_FLOAT_EQ(trail->myLine->GetPosition(9).x, 15.0f);
    // A move of 0.05 is below the spacing between points, so the last one stays at 15.
    followed->GetTransform()->SetLocalPosition({15.05f, 0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(trail->myLine->GetPosition(9).x, 15.0f) << "closer than the increment adds nothing";
}

TEST_F(ParticleComponentsTest, APrewarmedLoopStartsPlayingWithAFullLoopOfParticles)
{
    auto* system = MakeSystem({});
    // Looping is off at first, so finding it on afterwards shows that the component sets it along
    // with prewarm.
    system->main.looping = false;
    system->main.duration = 1.0f;
    system->emission.rateOverTime = 20.0f;
    auto* prewarm = system->GetGameObject()->AddComponent<ParticleLoopPrewarm>();
    prewarm->usePrewarm = true;
    Step();
    EXPECT_TRUE(system->main.looping);
    EXPECT_TRUE(system->main.prewarm);
    EXPECT_TRUE(system->IsPlaying());
    // A full loop of 1 s at 20 a second gives about 20 particles. Without the prewarm, one frame
    // would have emitted one at most.
    EXPECT_GE(system->GetParticles().size(), 15u);
}

// Writes two blueprints that differ only in name, so a test can swap one for the other and tell
// the copies apart. Each has a trail, whose clear count shows how often a copy was given to a new
// particle. The types are registered here before a test loads a blueprint that names them.
class BlueprintParticlesTest : public ParticleComponentsTest
{
protected:
    void SetUp() override
    {
        ParticleComponentsTest::SetUp();
        holms::app::RegisterGameTypes();
        engine::TypeRegistry::RegisterComponent<engine::TrailRenderer>("TrailRenderer");
        for (const std::string name : {"Spark", "Ember"})
        {
            folder.Write(
                "resources/" + name + ".blueprint.json",
                R"({"root": {"name": ")" + name + R"(", "components": [{"type": "TrailRenderer"}]}})");
        }
        engine::ContentFolder::SetRoot(folder.Path());
    }

    const engine::test::TempFolder folder{"holms-sparks"};
};

TEST_F(BlueprintParticlesTest, EveryLiveParticleCarriesACopyAndSurplusCopiesAreOnlyDeactivated)
{
    auto* system = MakeSystem({});
    SetParticles(*system, std::vector<engine::Vector3>(8, engine::Vector3(1.0f, 2.0f, 3.0f)));
    auto* sparks = system->GetGameObject()->AddComponent<BlueprintParticles>();
    sparks->particleSystem.Reset(system);
    sparks->blueprint.Reset(engine::Resources::Load<engine::Blueprint>("Spark"));
    ASSERT_TRUE(sparks->blueprint);
    Step();
    ASSERT_EQ(sparks->children.size(), 8u);
    // The copy takes its place from its particle and its scale from the particle's start size of
    // 0.5. Its trail is cleared once as it takes the slot, so no streak is drawn from where it was
    // before.
    EXPECT_EQ(sparks->children[0]->GetTransform()->GetPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(sparks->children[0]->GetTransform()->GetLocalScale().x, 0.5f);
    EXPECT_EQ(sparks->children[0]->GetComponent<engine::TrailRenderer>()->GetClearCount(), 1);

    // Five particles, the first two slots now taken by new particles.
    SetParticles(*system, std::vector<engine::Vector3>(5, engine::Vector3(0.0f)), 100);
    // Seeds now run from 100 to 104 where they were 1 to 5, so the copies in these slots are
    // reused for other particles and their trails are cleared a second time.
    Step();
    ASSERT_EQ(sparks->children.size(), 8u);
    // The three surplus copies stay in the list, switched off, for later use. Their stored seeds
    // are emptied, so the next particle in such a slot counts as new.
    for (size_t i = 5; i < 8; ++i)
    {
        ASSERT_TRUE(sparks->children[i]);
        EXPECT_FALSE(sparks->children[i]->GetActiveSelf());
        EXPECT_FALSE(sparks->randomSeeds[i].has_value());
    }
    EXPECT_EQ(sparks->children[0]->GetComponent<engine::TrailRenderer>()->GetClearCount(), 2);

    // Follows one of the inactive copies: a change of blueprint must destroy these too, not just
    // the five in use. The list is then rebuilt to the live count of 5 and not to the former 8.
    engine::Ref<engine::GameObject> old = sparks->children[7];
    sparks->blueprint.Reset(engine::Resources::Load<engine::Blueprint>("Ember"));
    Step(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(sparks->children.size(), 5u);
    // A rfind that may match only at position 0 tests how the name starts, so a suffix on the
    // copy's name does no harm.
    EXPECT_EQ(sparks->children[0]->GetName().rfind("Ember", 0), 0u);
}

}  // namespace
}  // namespace holms
