#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "interaction/beacons/EndBeacon.h"
#include "tests/interaction/lantern/LightTestRig.h"

namespace holms
{
namespace
{
class ElementalTransferTest : public test::LightTestRig
{
protected:
    /// The globs alive under the common parent.
    static size_t LiveGlobs()
    {
        engine::GameObject* parent = engine::GameObject::Find("ElementalBugs");
        return parent ? parent->GetComponentsInChildren<Elemental>(true).size() : 0;
    }
};
}  // namespace

TEST_F(ElementalTransferTest, AGlobSentIntoTheLanternLightsItAtOnceAndArrivesWhenItsFlightEnds)
{
    MakeLantern(odileHolder);
    StartWithFrames();
    auto* flower = engine::GameObject::Create("Flower")->AddComponent<ElementalContainer>();
    Elemental* glob = ElementalManager::instance()->SpawnInContainer(flower);
    int arrivals = 0;
    subscriptions.push_back(lantern->OnLightVisiblyArrived.Subscribe([&arrivals](Lantern*) { ++arrivals; }));

    glob->TransferToLantern(lantern);
    EXPECT_FALSE(flower->HasElemental());
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_EQ(glob->currentOwner(), slot);
    EXPECT_EQ(glob->lantern(), lantern);
    EXPECT_EQ(arrivals, 0);
    Step(7, kFrame);
    EXPECT_EQ(arrivals, 0);
    Step(2, kFrame);
    EXPECT_EQ(arrivals, 1);

    // Handing the lantern on changes only who the glob shows as its carrier.
    LanternHolder* stand = MakeHolder(engine::GameObject::Create("Stand"), "Hook");
    Lantern::Transfer(odileHolder, stand);
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::LanternJumper);
    Lantern::Transfer(odileHolder, stand);
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::LanternOdile);
}

TEST_F(ElementalTransferTest, AGlobTakenByTheBeaconLeavesTheLanternAtOnceAndDiesOnArrivalEvenWithOnlyADelay)
{
    WriteGlob(R"({"delay": 0.5, "duration": 0})");
    MakeLantern(odileHolder);
    auto* beacon = engine::GameObject::Create("Beacon")->AddComponent<EndBeacon>();
    beacon->aborbsLightHere.Reset(engine::GameObject::Create("Absorb")->GetTransform());
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    const engine::Ref<Elemental> glob(Glob());

    glob->TransferToBeacon(beacon);
    EXPECT_FALSE(lantern->IsLit());
    EXPECT_EQ(glob->currentOwner(), nullptr);
    EXPECT_EQ(glob->lantern(), nullptr);
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::Beacon);
    EXPECT_TRUE(glob->IsTransferring()) << "a delay alone still makes a flight";
    Step(3, kFrame);
    EXPECT_TRUE(glob);
    ASSERT_TRUE(StepUntil([&glob] { return !glob; }, 4));
}

// Regression: a lantern lit while it already holds a glob (an igniter or a lighter used on a stale
// offer) used to keep both globs: the old one still named the lantern's slot its owner, rode along
// unseen by the slot, and outlived putting the lantern out. The slot now lets the old one go, and it dies.
TEST_F(ElementalTransferTest, LightingALitLanternLeavesOneGlobAndPuttingItOutLeavesNone)
{
    MakeLantern(odileHolder);
    StartWithFrames();
    int lost = 0;
    subscriptions.push_back(lantern->OnLostLight.Subscribe([&lost](Lantern*) { ++lost; }));
    lantern->LightNoEase(nullptr);
    const engine::Ref<Elemental> first(Glob());
    lantern->LightNoEase(nullptr);
    EXPECT_EQ(lost, 1);
    EXPECT_NE(Glob(), first.Get());
    EXPECT_EQ(first->currentOwner(), nullptr);
    Step(1, kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(LiveGlobs(), 1u);

    lantern->Extinguish();
    Step(1, kFrame);
    EXPECT_EQ(LiveGlobs(), 0u);
    EXPECT_FALSE(lantern->IsLit());
}

}  // namespace holms
