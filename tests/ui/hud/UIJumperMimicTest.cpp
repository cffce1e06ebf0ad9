#include "ui/hud/UIJumperMimic.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "ui/hud/UILightFlower.h"

namespace holms
{
namespace
{
// The interface copy of a jumper that carries the level's lantern, dark: its interface animation starts
// at 5 s of stage time, so the flower can light the lantern from 6 s to 7 s.
class UIJumperMimicTest : public test::LightTestRig
{
protected:
    void SetUp() override
    {
        LightTestRig::SetUp();
        jumperHolder = MakeHolder(engine::GameObject::Create("Jumper"), "JumperMouth");
        MakeLantern(jumperHolder);
        engine::GameObject* ui = engine::GameObject::Create("JumperUI");
        ui->SetActive(false);
        mimic = ui->AddComponent<UIJumperMimic>();
        flower = engine::GameObject::Create("Flower")->AddComponent<UILightFlower>();
        mimic->flower.Reset(flower);
        clock = engine::GameObject::Create("UIAnimation")->AddComponent<SimpleStageTimeAnimator>();
        clock->startTime = 5.0f;
        mimic->animatorController.Reset(clock);
        lanternIcon = engine::GameObject::Create("UILantern");
        lightIcon = engine::GameObject::Create("UILight");
        mimic->UILanternObject.Reset(lanternIcon);
        mimic->UILightObject.Reset(lightIcon);
    }

    void Wake()
    {
        mimic->GetGameObject()->SetActive(true);
        StartWithFrames();
    }

    LanternHolder* jumperHolder = nullptr;
    UIJumperMimic* mimic = nullptr;
    UILightFlower* flower = nullptr;
    SimpleStageTimeAnimator* clock = nullptr;
    engine::GameObject* lanternIcon = nullptr;
    engine::GameObject* lightIcon = nullptr;
};

TEST_F(UIJumperMimicTest, TheSingleHolderIsListedOnceAndTheIconsFollowTheLantern)
{
    LanternHolder* empty = MakeHolder(engine::GameObject::Create("Stand"), "Hook");
    mimic->mimicLanternHolders = {engine::Ref<LanternHolder>(empty),
                                  engine::Ref<LanternHolder>(jumperHolder)};
    mimic->_mimicLanternHolder.Reset(jumperHolder);
    Wake();
    EXPECT_EQ(mimic->mimicLanternHolders.size(), 2u);
    EXPECT_EQ(mimic->GetHolderWithLantern(), jumperHolder);
    EXPECT_TRUE(lanternIcon->GetActiveSelf());
    EXPECT_FALSE(lightIcon->GetActiveSelf());

    // The lantern moves to the stand and then loses its holder: the icons follow each change.
    empty->AttachLantern(jumperHolder->RemoveLantern(), {});
    EXPECT_EQ(mimic->GetHolderWithLantern(), empty);
    EXPECT_TRUE(lanternIcon->GetActiveSelf());
    empty->RemoveLantern();
    EXPECT_EQ(mimic->GetHolderWithLantern(), nullptr);
    EXPECT_FALSE(lanternIcon->GetActiveSelf());
    EXPECT_FALSE(lightIcon->GetActiveSelf());
}

TEST_F(UIJumperMimicTest, TheFlowerLightsTheLanternOnlyWithinItsStretchOfTheClock)
{
    mimic->_mimicLanternHolder.Reset(jumperHolder);
    Wake();
    ASSERT_EQ(mimic->mimicLanternHolders.size(), 1u);
    struct Case
    {
        float time;
        bool flowerOn;
        bool lit;
    };
    // Out of the stretch, or with the flower off, nothing happens; its ends count.
    const Case cases[] = {{5.5f, true, false}, {6.5f, false, false}, {7.2f, true, false}, {6.0f, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        flower->isOn = c.flowerOn;
        JumpTo(c.time);
        Step(1, kFrame);
        EXPECT_EQ(lantern->IsLit(), c.lit);
    }
    EXPECT_TRUE(lightIcon->GetActiveSelf());
    // Lit once: the frame check stops while the holder has light.
    const Elemental* glob = Glob();
    ASSERT_NE(glob, nullptr);
    Step(3, kFrame);
    EXPECT_EQ(Glob(), glob);
}

TEST_F(UIJumperMimicTest, TheInterfaceFlowerShowsTheSpriteOfItsState)
{
    auto* image = engine::GameObject::Create("FlowerImage")->AddComponent<engine::Image>();
    auto* on = engine::Resources::CreateInstance<engine::Sprite>();
    auto* off = engine::Resources::CreateInstance<engine::Sprite>();
    flower->onSprite.Reset(on);
    flower->offSprite.Reset(off);
    Step(1, kFrame);  // without an image nothing is written
    flower->image.Reset(image);
    Step(1, kFrame);
    EXPECT_EQ(image->GetSprite(), off);
    flower->isOn = true;
    image->SetSprite(nullptr);
    Step(1, kFrame);
    EXPECT_EQ(image->GetSprite(), on);
}

}  // namespace
}  // namespace holms
