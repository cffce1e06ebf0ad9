/*
 * Checks the game-wide camera settings: recipes turned into camera shots, aspect limits chosen by
 * the screen's shape, default curves, and values read from asset files. The first fixture works on
 * settings objects built in memory, with a hero placed in the scene when a shot needs one. The
 * second writes JSON assets to a folder of its own and loads them through the same lookups the
 * components use. Screen size, world and content root are shared state, so tests put them back or
 * reset them.
 */
#include "camera/settings/GlobalCameraControllerSettings.h"

#include <string>

#include <gtest/gtest.h>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraIntroData.h"
#include "camera/settings/CameraSettingsTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::Vector3;
using ShotInfo = GlobalCameraControllerSettings::ShotInfo;

class GlobalCameraControllerSettingsTest : public EngineTest
{
protected:
    void TearDown() override
    {
        // The resolution is static and would carry over to later tests. Resetting it here also
        // covers a test that stops halfway in portrait.
        engine::Screen::SetResolution(1920, 1080);
        EngineTest::TearDown();
    }

    /// A character whose head bone carries a camera marker.
    static CameraTargetWeight* MakeHero(const Vector3& headPosition)
    {
        engine::GameObject* hero = engine::GameObject::Create("Hero");
        hero->AddComponent<Character>();
        engine::GameObject* head = engine::GameObject::Create("Head");
        head->GetTransform()->SetParent(hero->GetTransform(), false);
        // The position is set after the parenting, so the head ends up at the requested point in
        // the world, whatever the hero's own position.
        head->GetTransform()->SetPosition(headPosition);
        return head->AddComponent<CameraTargetWeight>();
    }
};

TEST_F(GlobalCameraControllerSettingsTest, SetupShotSplitsTheFocusBetweenTheHeroAndItsOwnMarker)
{
    // The hero has to be in the scene before SetupShot runs, as the recipe does not name it and
    // the shot finds it by itself.
    CameraTargetWeight* head = MakeHero(Vector3(0, 2, 0));
    CameraControllerSettings asset;
    ShotInfo info;
    info.shotName = "Holm";
    info.settings = &asset;
    info.yawTargetName = "Level/Centre";
    info.createTrackingWeight = "Level/Focus";
    // The hero takes 0.25 of the focus and the shot's own marker the remaining 0.75, in that order
    // in the list.
    info.heroCameraWeight = 0.25f;
    const CameraShot shot = GlobalCameraControllerSettings::SetupShot(info);

    EXPECT_EQ(shot.name, "Holm");
    EXPECT_EQ(shot.uniqueID, 0);
    EXPECT_EQ(shot.cameraSettings.Get(), &asset);
    // Asking for the same path again returns the object SetupShot already made, so comparing
    // pointers shows that the shot uses that very object.
    engine::Transform* centre = SceneObjectUtils::FindOrCreateHeirarchy("Level/Centre");
    EXPECT_EQ(shot.yawTarget.Get(), centre);
    ASSERT_EQ(shot.trackingPositions.size(), 2u);
    EXPECT_EQ(shot.trackingPositions[0].target(), head->GetTransform());
    EXPECT_FLOAT_EQ(shot.trackingPositions[0].weight(), 0.25f);
    engine::Transform* focus = SceneObjectUtils::FindOrCreateHeirarchy("Level/Focus");
    EXPECT_EQ(shot.trackingPositions[1].target(), focus);
    EXPECT_FLOAT_EQ(shot.trackingPositions[1].weight(), 0.75f);
    EXPECT_TRUE(shot.lookAtTargets.empty());

    // The marker moves after the shot was built, and the shot follows because it reads the targets
    // when asked: x = 0.25 × 0 + 0.75 × 4 = 3.
    focus->SetPosition(Vector3(4, 2, 0));
    const Vector3 point = shot.GetFocusPosition();
    EXPECT_NEAR(point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(point.y, 2.0f, 1e-4f);
}

TEST_F(GlobalCameraControllerSettingsTest, SetupShotWithoutAHeroGivesItsOwnMarkerFullWeight)
{
    struct Case
    {
        const char* name;
        bool hero;
        float heroWeight;
    };
    // Two ways to end up without a hero: none exists, in which case the requested 0.5 is not held
    // back from the marker, or one exists but a negative weight leaves it out.
    const Case cases[] = {
        {"no character in the scenes", false, 0.5f},
        {"hero left out", true, -1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A hero or marker left over from the previous case would change the result, so each case
        // starts with an empty world.
        ResetWorld();
        if (c.hero)
            MakeHero(Vector3(0.0f));
        ShotInfo info;
        info.createTrackingWeight = "Marker";
        info.heroCameraWeight = c.heroWeight;
        const CameraShot shot = GlobalCameraControllerSettings::SetupShot(info);
        // The recipe names no yaw target, so none is created.
        EXPECT_EQ(shot.yawTarget.Get(), nullptr);
        ASSERT_EQ(shot.trackingPositions.size(), 1u);
        EXPECT_FLOAT_EQ(shot.trackingPositions[0].weight(), 1.0f);
    }
}

TEST_F(GlobalCameraControllerSettingsTest, CreateDefaultsBuildsOneShotPerRecipe)
{
    GlobalCameraControllerSettings global;
    global.shots.resize(2);
    global.shots[0].shotName = "A";
    global.shots[1].shotName = "B";
    const std::vector<CameraShot> shots = global.CreateDefaults();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].name, "B");
    // These recipes name no marker and the scene has no hero, so there is nothing to track; the
    // shot is still made, in its recipe's place.
    EXPECT_TRUE(shots[1].trackingPositions.empty());
}

TEST_F(GlobalCameraControllerSettingsTest, AspectLimitsFollowTheScreensShape)
{
    GlobalCameraControllerSettings global;
    global.defaultAllowableAspectRatio.minRatio = CameraAllowableAspectRatio::AspectRatio(4, 3);
    global.portraitAllowableAspectRatio.minRatio = CameraAllowableAspectRatio::AspectRatio(9, 21);
    // The limits are looked up on each call, so the same settings object answers differently once
    // the screen turns from landscape to portrait.
    engine::Screen::SetResolution(1920, 1080);
    EXPECT_FALSE(GlobalCameraControllerSettings::IsPortrait());
    EXPECT_FLOAT_EQ(global.allowableAspectRatio().minRatio.ratio(), 4.0f / 3.0f);
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_TRUE(GlobalCameraControllerSettings::IsPortrait());
    EXPECT_FLOAT_EQ(global.allowableAspectRatio().minRatio.ratio(), 9.0f / 21.0f);

    // A zero height or a negative width gives a ratio of 0, which keeps infinities and negative
    // shapes away from callers.
    EXPECT_FLOAT_EQ(CameraAllowableAspectRatio::AspectRatio(16, 0).ratio(), 0.0f);
    EXPECT_FLOAT_EQ(CameraAllowableAspectRatio::AspectRatio(-4, 3).ratio(), 0.0f);
}

TEST_F(GlobalCameraControllerSettingsTest, NewAssetsTakeTheirDefaults)
{
    const GlobalCameraControllerSettings global;
    EXPECT_FLOAT_EQ(global.glitchSettings.blendInTime, 0.0f);
    // A value of 0.25 halfway shows a curve that starts slowly; a straight one would give 0.5, as
    // the intro's stage time curve does below. The curves that lead out start at 1.
    EXPECT_NEAR(global.glitchSettings.cameraIn.Evaluate(0.5f), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(global.glitchSettings.cameraOut.Evaluate(0.0f), 1.0f);

    const CameraIntroData intro;
    EXPECT_EQ(intro.cameraLayer, CameraPriorityLayer::Transitions);
    EXPECT_NEAR(intro.stageTimeCurve.Evaluate(0.5f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(intro.cameraBlendCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(intro.cameraBlendCurve.Evaluate(1.0f), 0.0f);
}

/// The game's asset, read from a content folder of the test's own with the camera's types registered.
class GlobalCameraSettingsAssetTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The type names in the JSON can be matched to classes only once these are registered, so
        // it happens before a test loads anything.
        RegisterCameraSettingsTypes();
    }

    // Takes the path as Resources::Load takes it, without an extension: "Cameras/Focus" is written
    // as "Cameras/Focus.asset.json".
    void WriteAsset(const std::string& path, const std::string& text) const
    {
        WriteResource(path + ".asset.json", text);
    }
};

TEST_F(GlobalCameraSettingsAssetTest, GlitchTimeTakesTheAssetsBlendSettingsUnlessTheLevelHasItsOwn)
{
    auto* glitch = engine::GameObject::Create("Glitch")->AddComponent<AltTimeManager>();
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendInTime, 0.0f) << "no asset: the defaults";
    EXPECT_NEAR(glitch->glitchSettings().cameraIn.Evaluate(0.5f), 0.25f, 1e-4f);

    // The second half starts from a clean world. The root is set and the asset written before a
    // new component asks for its settings, so the earlier answer without an asset plays no part.
    ResetWorld();
    engine::ContentFolder::SetRoot(folder.Path());
    WriteAsset("GlobalCameraControllerSettings",
               R"({"type": "GlobalCameraControllerSettings",
                   "fields": {"glitchSettings": {"blendInTime": 0.4, "blendOutTime": 0.6}}})");
    glitch = engine::GameObject::Create("Glitch")->AddComponent<AltTimeManager>();
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendInTime, 0.4f);
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendOutTime, 0.6f);
    // With the override on, the component's own 2.0 wins over the asset's 0.4, although the asset
    // stays loaded.
    glitch->overrideGlobalSettings = true;
    glitch->customGlitchSettings.blendInTime = 2.0f;
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendInTime, 2.0f);
}

TEST_F(GlobalCameraSettingsAssetTest, AFocusTakeOverNamesItsCameraSettingsAssetByPath)
{
    // The assets that are named by path are written first, so they can be found when the global
    // asset is loaded by instance() below.
    WriteAsset("Cameras/Focus", R"({"type": "CameraControllerSettings", "fields": {}})");
    WriteAsset("Cameras/Intro", R"({"type": "CameraIntroData", "fields": {}})");
    WriteAsset("GlobalCameraControllerSettings",
               R"({"type": "GlobalCameraControllerSettings",
                   "fields": {"focusCamera": {"focusCamera": "Cameras/Focus", "pauseTime": 2},
                              "mapFocusCamera": {"focusCamera": "Cameras/Intro"}}})");
    // Capturing starts before instance(), because the refused reference is reported while the
    // asset loads.
    engine::test::LogCapture log;
    const GlobalCameraControllerSettings* global = GlobalCameraControllerSettings::instance();
    ASSERT_NE(global, nullptr);
    // Both routes give the same pointer, so a reference by path shares the loaded asset instead of
    // making a copy.
    EXPECT_EQ(global->focusCamera.focusCamera.Get(),
              engine::Resources::Load<CameraControllerSettings>("Cameras/Focus"));
    EXPECT_FLOAT_EQ(global->focusCamera.pauseTime, 2.0f);
    // The path leads to an existing asset of the wrong type. The field stays null and an error is
    // logged, while the rest of the global asset is still read.
    EXPECT_EQ(global->mapFocusCamera.focusCamera.Get(), nullptr) << "another kind of asset is refused";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "'Intro', a CameraIntroData is not a"))
        << log.Describe();
}

}  // namespace
}  // namespace holms
