/*
 * Loads a small level from JSON and checks that its parts find each other and work together once
 * frames run. The fixture writes the glob blueprint, the manager that names it and the scene into
 * a content folder, and the test then loads the scene by name. Objects in the scene refer to each
 * other by numeric id, so the first checks cover those links and the later ones cover what the
 * light does to the lantern, flower, vines and gate.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace holms;

namespace
{
// A stand carrying the level's lantern, which starts lit; a flower beside it; vines whose volume the
// lantern stands in; and the level's beacon.
const char* kLight = R"({"objects": [
  {"name": "Stand", "components": [{"type": "LanternHolder", "id": 1, "fields": {"attachToBones": [11]}}],
   "children": [{"name": "Hook", "transform": {"id": 11, "position": [0, 1, 0]}}]},
  {"name": "Lantern", "components": [{"type": "Lantern", "id": 2, "fields": {
     "containerZone": 21, "lanternMimicBones": [22]}}],
   "children": [{"name": "Bone", "components": [{"type": "MimicTransform", "id": 22}],
     "children": [{"name": "Slot", "components": [{"type": "ElementalContainer", "id": 21}]}]}]},
  {"name": "Level", "components": [{"type": "LanternController", "fields": {
     "startsWithLantern": 1, "lantern": 2, "startsLit": true}}]},
  {"name": "Flower", "transform": {"position": [3, 0, 0]}, "components": [{"type": "InteractiveFlower", "id": 3,
     "fields": {"elementalArea": 31, "spawnSeconds": 0.75}}],
   "children": [{"name": "Petals", "components": [{"type": "ElementalContainer", "id": 31}]}]},
  {"name": "Vines", "components": [{"type": "LightPhobicControlArea", "fields": {
     "vines": [41], "centerOfVolume": [42], "nearbyFlowers": [3], "blocksByDefault": true,
     "activateWhenBlocked": [{"activatedObject": 43}]}}],
   "children": [{"name": "Growth", "components": [{"type": "LightPhobicVines", "id": 41}]},
                {"name": "Volume", "transform": {"id": 42, "position": [0, 1, 0]}},
                {"name": "Gate", "components": [{"type": "SimpleActivatedSceneObject", "id": 43}]}]},
  {"name": "Beacon", "components": [{"type": "EndBeacon", "fields": {
     "cinematicDuration": 4, "absorbLightDelay": 0.5, "aborbsLightHere": 51,
     "cinematic": {"doLetterbox": true, "speed": 1, "smoothing": {"keys": [[0, 0], [1, 1]]}}}}],
   "children": [{"name": "Top", "transform": {"id": 51}}]}
]})";

class LightContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The types have to be registered before loading, because the JSON names its components by
        // type.
        holms::app::RegisterGameTypes();
        WriteResource("Glob.blueprint.json",
                      R"({"root": {"name": "Glob", "components": [{"type": "Elemental"}]}})");
        // The manager refers to the blueprint by its resource name, Glob, without the file
        // endings, so renaming the file above means changing this field too.
        WriteResource("ElementalManager.asset.json",
                      R"({"type": "ElementalManager", "fields": {"elementalBlueprint": "Glob"}})");
        // The output stream creates a file but not its folder, so the folder has to be there
        // first.
        std::filesystem::create_directories(folder / "scenes");
        // The stream is a temporary, closed at the end of this statement, so the whole text is
        // written before any test loads it.
        std::ofstream(folder / "scenes" / "Light.scene.json") << kLight;
    }

    template <class T>
    static T* Find(const char* name)
    {
        // The object must exist in the loaded scene, since the result of the lookup is used
        // without a check. A missing component gives null.
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};
}  // namespace

TEST_F(LightContentTest, ALevelMadeInASceneFileHangsLightsAndGuardsItsLantern)
{
    // Opened before loading, so that errors from reading the scene are counted as well.
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Light"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    auto* lantern = Find<Lantern>("Lantern");
    auto* stand = Find<LanternHolder>("Stand");
    EXPECT_EQ(LanternController::instance()->lantern.Get(), lantern);
    // The lantern hangs on its stand as soon as loading is done, before the first frame.
    EXPECT_EQ(lantern->lanternHolder(), stand);
    EXPECT_TRUE(stand->HasLantern());
    auto* beacon = Find<EndBeacon>("Beacon");
    EXPECT_FLOAT_EQ(beacon->cinematicDuration, 4.0f);
    // The field holds the id of a transform, not of an object or component, so the name is read
    // through the transform's object.
    EXPECT_EQ(beacon->aborbsLightHere->GetGameObject()->GetName(), "Top");
    EXPECT_FLOAT_EQ(Find<InteractiveFlower>("Flower")->spawnSeconds, 0.75f);

    // Lighting is not part of loading. The frames let the controller light the lantern and the
    // vines respond to it.
    Step();
    Step();
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_TRUE(stand->HasLight());
    EXPECT_TRUE(Find<InteractiveFlower>("Flower")->HasLight());
    // The hook and the centre of the vines' volume are both at (0, 1, 0), so the lantern stands
    // right at the centre, and the vines' checks below depend on that.
    EXPECT_EQ(lantern->transform()->GetPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* vines = Find<LightPhobicControlArea>("Vines");
    EXPECT_FALSE(vines->VinesAreActive()) << "the lit lantern stands in the volume";
    EXPECT_TRUE(vines->vines[0]->isNearLight);
    // The gate is switched on by blocking, and these vines block by default, so its being off
    // shows that the light reached it through the control area.
    EXPECT_FALSE(engine::GameObject::Find("Gate")->GetComponent<SimpleActivatedSceneObject>()->isActivated());
    EXPECT_EQ(EndBeacon::GetActiveBeacon(), beacon);
    // The capture is still the one opened before loading, so this second count also covers the
    // frames run since.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
}
