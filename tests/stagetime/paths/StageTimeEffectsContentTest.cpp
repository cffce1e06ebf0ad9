/*
 * Writes a scene and two material assets into a content folder, loads the scene by name and
 * compares the live components with the values in the JSON. The fixture must register the game
 * types and write the files before the load, since the scene names its component types as strings
 * and the effect's looks as resource paths. The single test then reads objects by name through
 * Find, checks how references, enums and nested data came out, and sends one material back through
 * the writer. A warning or an error logged during the load fails the test as well.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/stagetime/HoldMomentAudioPlayer.h"
#include "camera/tools/TrailerTimeManager.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "flow/menus/TimePauseDistortEffect.h"
#include "interaction/interactives/StageTimeObjectActivationArea.h"
#include "rendering/animators/AnimateSpriteSheetStageTime.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"
#include "stagetime/paths/SendFsmEventOnEnterMarker.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// A level's time looks and tools as a scene file names them.
const char* kScene = R"({"objects": [
  {"name": "Zone", "components": [{"type": "SplineMarker", "id": 1}]},
  {"name": "Gate", "components": [{"type": "SendFsmEventOnEnterMarker", "fields": {
    "marker": 1, "eventString": "Open", "state": "After"}}]},
  {"name": "Area", "components": [{"type": "StageTimeObjectActivationArea", "fields": {
    "zones": [1], "action": "DisableInside"}}]},
  {"name": "Distort", "components": [{"type": "TimePauseDistortEffect", "fields": {
    "gamePauseMenuTime": 0.5, "pauseData": {"colour": [1, 0, 0, 1], "timeFlow": 2},
    "offData": {"material": "Looks/Off"}, "blockedForwards": {"material": "Looks/Blocked"}}}]},
  {"name": "Grade", "components": [{"type": "ColorGradeStageTimeSpeed", "fields": {"responseLerpSpeed": 3}}]},
  {"name": "Rewind", "components": [{"type": "VHSEffectOnRewind", "fields": {"blendSpeed": 2}}]},
  {"name": "Sheet", "components": [{"type": "AnimateSpriteSheetStageTime", "fields": {
    "Columns": 4, "Rows": 2, "FrameCount": 8, "timeType": "StageTime", "startTime": 3}}]},
  {"name": "HoldAudio", "components": [{"type": "HoldMomentAudioPlayer", "fields": {"holmHoldMoment": true}}]},
  {"name": "Trailer", "components": [{"type": "TrailerTimeManager", "fields": {
    "loopTimers": true, "keyFrames": [{"name": "Open", "startTime": 0, "stageTime": {"speed": 1}},
                                      {"name": "Rush", "startTime": 10, "stageTime": {"speed": 2, "duration": 2}}]}}]},
  {"name": "Others", "components": [{"type": "ShiftStageTimeOnInteract"}, {"type": "UITimeTextDisplay"},
    {"type": "RadialTimeShimmerEffect"}, {"type": "ColorGradeStageTimeBlock"}, {"type": "ColorGradeStageTimeDelta"},
    {"type": "TrailerMusicControls"}, {"type": "StageTimeAnimatedSplineMesh"}, {"type": "StageTimeTriggerVolume"},
    {"type": "SyncFudgersFromMarkers"}, {"type": "ParticleAnimControl"}, {"type": "WorldBouyancyController"},
    {"type": "HighlightSpline"}, {"type": "SplineMesh"}, {"type": "SplineCurveScaleMultModifier"},
    {"type": "ToggleMeshUpdating"}, {"type": "BakedSplineMesh"}, {"type": "SplineMeshMatchStartEndObjects"},
    {"type": "SplineAudioVisualiser"}, {"type": "SplineLightingControls"},
    {"type": "SimpleSplineLightingControls"}, {"type": "SplineLightingControlPoint"}]}
]})";

// A look's material: shader values by name.
const char* kOffLook = R"({"type": "Material", "fields": {"shader": "Hidden/Look", "renderQueue": 4000,
  "floats": [{"name": "_Strength", "value": 0.25}, {"name": "_Grain", "value": 2}],
  "colors": [{"name": "_Tint", "value": [1, 0.5, 0, 1]}],
  "vectors": [{"name": "_Wave", "value": [4, 2, 1, 0]}],
  "textures": [],
  "keywords": ["LOOK_ON"]}})";

// Both the scene and the materials are real files here, so the test covers the path from disk to
// component, not only the JSON parsing.
class StageTimeEffectsContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the paths below are all built on its folder.
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file is complete before the test loads it. The material files below rely on the same
        // thing.
        std::ofstream(folder / "scenes" / "Looks.scene.json") << kScene;
        std::filesystem::create_directories(folder / "resources" / "Looks");
        std::ofstream(folder / "resources" / "Looks" / "Off.asset.json") << kOffLook;
        // This look names only a shader, with no value lists, so it also shows that a material
        // loads when those fields are left out.
        std::ofstream(folder / "resources" / "Looks" / "Blocked.asset.json")
            << R"({"type": "Material", "fields": {"shader": "Hidden/Look"}})";
    }

    // Looks the object up by its scene name and dereferences it unchecked, so the name must exist
    // in the loaded scene; a misspelt one crashes the test instead of failing an expectation.
    template <class T>
    static T* Find(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(StageTimeEffectsContentTest, TheTimeLooksAndToolsLoadFromASceneFile)
{
    // The capture has to exist before LoadScene, or the messages of the load itself would be
    // missed.
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Looks"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Describe();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Describe();

    auto* gate = Find<SendFsmEventOnEnterMarker>("Gate");
    // The 1 in the gate's marker field is the id given to the SplineMarker on Zone. Comparing
    // pointers proves that the id was resolved to that very component on another object.
    EXPECT_EQ(gate->marker.Get(), Find<SplineMarker>("Zone"));
    EXPECT_EQ(gate->eventString, "Open");
    // Enum fields are written as names in the scene, so "After" has to arrive as State::After; the
    // area's action and the sheet's timeType work the same way.
    EXPECT_EQ(gate->GetState(), SendFsmEventOnEnterMarker::State::After);
    auto* area = Find<StageTimeObjectActivationArea>("Area");
    // An assertion, because the area is of no use to the test if its list of zone ids came out
    // with another length.
    ASSERT_EQ(area->zones.size(), 1u);
    EXPECT_EQ(area->action, StageTimeObjectActivationArea::Action::DisableInside);
    auto* distort = Find<TimePauseDistortEffect>("Distort");
    EXPECT_FLOAT_EQ(distort->gamePauseMenuTime, 0.5f);
    EXPECT_FLOAT_EQ(distort->pauseData.timeFlow, 2.0f);
    // The looks' materials come from the content folder; the effect draws its own copy of the off look.
    const engine::Material* off = distort->offData.material.Get();
    ASSERT_NE(off, nullptr);
    // This compares addresses: the field and a direct Load of the same path must give one shared
    // material, not two equal ones.
    EXPECT_EQ(off, engine::Resources::Load<engine::Material>("Looks/Off"));
    EXPECT_EQ(distort->blockedForwards.material.Get(),
              engine::Resources::Load<engine::Material>("Looks/Blocked"));
    const engine::Material* drawn = distort->GetShaderMaterial();
    ASSERT_NE(drawn, nullptr);
    // A different address shows that drawing does not use the shared asset. The checks that follow
    // read the copy, so they prove both that the file's values were loaded and that copying kept
    // the shader, queue, numbers, colour, vector and keyword.
    EXPECT_NE(drawn, off);
    EXPECT_EQ(drawn->GetShaderName(), "Hidden/Look");
    EXPECT_EQ(drawn->GetRenderQueue(), 4000);
    EXPECT_FLOAT_EQ(drawn->GetFloat(engine::Shader::PropertyToID("_Strength")), 0.25f);
    EXPECT_FLOAT_EQ(drawn->GetFloat(engine::Shader::PropertyToID("_Grain")), 2.0f);
    EXPECT_EQ(drawn->GetColor(engine::Shader::PropertyToID("_Tint")), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(drawn->GetVector(engine::Shader::PropertyToID("_Wave")),
              engine::Vector4(4.0f, 2.0f, 1.0f, 0.0f));
    EXPECT_TRUE(drawn->IsKeywordEnabled("LOOK_ON"));
    // Written back, the material lists the values it holds.
    engine::Material* stored = engine::Resources::Load<engine::Material>("Looks/Off");
    // The stored asset is written, not the effect's copy, so this also shows that making the copy
    // left the asset's values as they were in the file.
    const engine::Json written = engine::ContentWriter::WriteDataAsset(*stored);
    engine::Json expected;
    // Both sides are compared as parsed JSON, so spacing in kOffLook does not matter but its
    // content does. The empty textures list has to stay in that text, because the written form
    // contains it too and a missing entry would make the two unequal.
    ASSERT_TRUE(engine::ParseJson(kOffLook, expected));
    EXPECT_EQ(written, expected) << engine::DumpJson(written, true);
    EXPECT_FLOAT_EQ(Find<ColorGradeStageTimeSpeed>("Grade")->responseLerpSpeed, 3.0f);
    EXPECT_FLOAT_EQ(Find<VHSEffectOnRewind>("Rewind")->blendSpeed, 2.0f);
    auto* sheet = Find<AnimateSpriteSheetStageTime>("Sheet");
    EXPECT_EQ(sheet->Columns, 4);
    EXPECT_EQ(sheet->timeType, TimeType::StageTime);
    EXPECT_FLOAT_EQ(sheet->startTime, 3.0f);
    EXPECT_TRUE(Find<HoldMomentAudioPlayer>("HoldAudio")->holmHoldMoment);
    auto* trailer = Find<TrailerTimeManager>("Trailer");
    ASSERT_EQ(trailer->keyFrames.size(), 2u);
    // Index 1 is the "Rush" key frame, the only one of the two that gives a duration, so this
    // checks nested data inside a list as well as the order of the list.
    EXPECT_FLOAT_EQ(trailer->keyFrames[1].stageTime.duration, 2.0f);
    EXPECT_TRUE(trailer->loopTimers);
    // The scene lists 21 components for this object and one more is present that the file does not
    // name, which gives 22. When a type is added to or taken from that list, this number has to
    // change with it.
    EXPECT_EQ(engine::GameObject::Find("Others")->GetComponents<engine::Component>().size(), 22u);
}

}  // namespace
}  // namespace holms
