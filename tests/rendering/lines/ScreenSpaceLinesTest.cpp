#include "rendering/lines/ScreenSpaceLines.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "rendering/lines/SimpleVectorLineList.h"
#include "rendering/quality/ResolutionScale.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
/// Moves its object (a camera) along z by a step in every `LateUpdate`, as the camera director places the
/// rig.
class Dolly : public engine::Behaviour
{
public:
    // The move is relative, so it adds up over frames: with a step of -10 a camera at z = -50 is
    // at -60 after one frame and at -70 after two.
    void LateUpdate() override
    {
        engine::Transform* transform = GetTransform();
        transform->SetPosition(transform->GetPosition() + engine::Vector3(0.0f, 0.0f, step));
    }

    // Zero keeps the camera still, so a test can run a first frame before it starts the motion.
    float step = 0.0f;
};

class ScreenSpaceLinesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
        // The global width is static, so without this reset the 0.3 that one test stores would
        // reach whichever test runs next.
        ScreenSpaceLines::globalWidth = 0.1f;
    }

    // The tag marks the camera as the main one, which is where the manager takes its distance
    // from.
    engine::Camera* MakeCamera(const engine::Vector3& position)
    {
        engine::GameObject* object = engine::GameObject::Create("Main Camera", scene);
        object->SetTag("MainCamera");
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<engine::Camera>();
    }

    // One object gets all three renderer kinds before the ScreenSpaceLines is added, so a single
    // frame can be checked on each of them. With the global width off and a width of 2, the
    // expected screen-space width is 2 × distance / 100, before the resolution factor.
    ScreenSpaceLines* MakeLine(const char* name = "Line")
    {
        engine::GameObject* object = engine::GameObject::Create(name, scene);
        object->AddComponent<engine::LineRenderer>();
        object->AddComponent<engine::TrailRenderer>();
        object->AddComponent<engine::ParticleSystem>();
        auto* lines = object->AddComponent<ScreenSpaceLines>();
        lines->useScreenSpace = true;
        lines->useGlobalWidth = false;
        lines->width = 2.0f;
        return lines;
    }

    engine::Scene scene;
};

// GetStartWidth takes the positions and the factor as arguments, so no camera, manager or frame is
// needed. In screen space the result is width × distance / 100 × factor: 2 × 50 / 100 × 2 = 2.
// Without a camera the width stays at 2, and outside screen space neither the distance nor the
// factor of 3 changes it.
TEST_F(ScreenSpaceLinesTest, WidthGrowsWithTheCameraDistanceAndTheResolutionFactor)
{
    auto* lines = MakeLine();
    struct Case
    {
        bool screenSpace;
        bool hasCam;
        float distance;
        float factor;
        float width;
    };
    const Case cases[] = {
        {true, true, 50.0f, 1.0f, 1.0f},  {true, true, 100.0f, 1.0f, 2.0f}, {true, true, 50.0f, 2.0f, 2.0f},
        {true, false, 50.0f, 1.0f, 2.0f}, {false, true, 50.0f, 3.0f, 2.0f},
    };
    for (const Case& c : cases)
    {
        lines->useScreenSpace = c.screenSpace;
        EXPECT_FLOAT_EQ(lines->GetStartWidth(engine::Vector3(0.0f, 0.0f, c.distance), c.hasCam, c.factor,
                                             engine::Vector3(0.0f)),
                        c.width);
    }
}

// At a distance of 50 the width of 2 becomes 1, and the line multiplier of 2 doubles that. The
// test makes no manager itself; the one it finds came with the line.
TEST_F(ScreenSpaceLinesTest, TheManagerDrivesEveryEnabledLineFromTheMainCamera)
{
    MakeCamera(engine::Vector3(0.0f, 0.0f, -50.0f));
    // Starting from a copy of the defaults changes the multiplier alone and leaves the shared
    // defaults as they are.
    ResolutionScale::ResolutionScaleData data = ResolutionScale::DefaultData;
    data.lineMultiplier = 2.0f;
    ResolutionScale::SetActiveData(data);
    auto* lines = MakeLine();
    Step();
    ASSERT_NE(ScreenSpaceLinesManager::instance(), nullptr);
    EXPECT_EQ(ScreenSpaceLinesManager::instance()->GetGameObject()->GetName(), "ScreenSpaceLinesManager");
    const float factor = 2.0f;
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 1.0f * factor);
    EXPECT_FLOAT_EQ(lines->trailRenderer->widthMultiplier, 1.0f * factor);
    EXPECT_FALSE(lines->pSystem->trails.sizeAffectsWidth);
    // Particle trails take half the multiplier of the other two renderers: 0.5 × 2 = 1, against 2
    // for the line and the trail.
    EXPECT_FLOAT_EQ(lines->pSystem->trails.widthOverTrailMultiplier, 0.5f * factor);
    EXPECT_EQ(lines->lineRenderer->shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_FALSE(lines->lineRenderer->receiveShadows);
    EXPECT_EQ(lines->trailRenderer->GetClearCount(), 1);

    // A disabled line is no longer updated.
    lines->SetEnabled(false);
    // An update would write 2 here, so a 7 that outlives the frame shows that the line was passed
    // over.
    lines->lineRenderer->widthMultiplier = 7.0f;
    Step();
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 7.0f);
    EXPECT_EQ(ScreenSpaceLinesManager::activeLines().size(), 0u);
}

// A scene may place its manager: that one serves its lines in place of the one their first line made,
// and a second one walks none of them until the one is gone.
TEST_F(ScreenSpaceLinesTest, AManagerPlacedInTheSceneServesAndASecondWaitsForItsPlace)
{
    ResolutionScale::SetActiveData(ResolutionScale::DefaultData);
    engine::Camera* camera = MakeCamera(engine::Vector3(0.0f, 0.0f, -50.0f));
    auto* lines = MakeLine();
    ASSERT_NE(engine::GameObject::Find("ScreenSpaceLinesManager"), nullptr);
    auto* placed = engine::GameObject::Create("Lines", scene)->AddComponent<ScreenSpaceLinesManager>();
    ASSERT_EQ(ScreenSpaceLinesManager::instance(), placed);
    auto* spare = engine::GameObject::Create("Spare", scene)->AddComponent<ScreenSpaceLinesManager>();
    EXPECT_EQ(ScreenSpaceLinesManager::instance(), placed) << "only a stand-in gives way";
    Step();
    EXPECT_EQ(engine::GameObject::Find("ScreenSpaceLinesManager"), nullptr) << "the stand-in is gone";
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 1.0f);
    EXPECT_EQ(placed->mainCamera.Get(), camera);
    // A manager that walks no line never fills in its camera, so a null here shows that the lines
    // were not updated twice in the frame.
    EXPECT_EQ(spare->mainCamera.Get(), nullptr) << "the spare manager walks no line";

    // Destroying at once, not at the end of the frame, leaves the spare as the only manager for
    // the next Step().
    engine::Object::DestroyImmediate(placed->GetGameObject());
    camera->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, -100.0f));
    Step();
    EXPECT_EQ(ScreenSpaceLinesManager::instance(), spare);
    // The camera now stands 100 away, so the width goes from 1 to 2 × 100 / 100 = 2. The changed
    // number proves that the spare did the work and that this is no leftover from the first
    // manager.
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 2.0f);
}

// The camera moved in the frame's late update (made after the manager, so by creation order it would move
// second) gives the lines their width in that same frame.
TEST_F(ScreenSpaceLinesTest, TheWidthFollowsACameraMovedInTheSameFrame)
{
    ResolutionScale::SetActiveData(ResolutionScale::DefaultData);
    ASSERT_FLOAT_EQ(ResolutionScale::GetActiveData().lineMultiplier, 1.0f);
    auto* lines = MakeLine();
    ASSERT_NE(ScreenSpaceLinesManager::instance(), nullptr);
    engine::Camera* camera = MakeCamera(engine::Vector3(0.0f, 0.0f, -50.0f));
    auto* dolly = camera->GetGameObject()->AddComponent<Dolly>();
    // This frame runs with a step of zero, so the camera is still at -50 when the motion begins.
    Step();
    dolly->step = -10.0f;
    for (const float distance : {60.0f, 70.0f})
    {
        Step();
        ASSERT_FLOAT_EQ(camera->GetTransform()->GetPosition().z, -distance);
        // The factor 0.02 is the line's width of 2 over 100, so a distance of 60 gives 1.2. A
        // width taken before the camera moved would lag one frame behind and read 1.0.
        EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, distance * 0.02f) << distance;
    }
}

// The global width is written into the line's own width field and not merely used in its place, so
// the 5 set between the frames is lost and reads 0.3 afterwards. Screen space is off, which makes
// the renderer's multiplier equal to the width.
TEST_F(ScreenSpaceLinesTest, AGlobalWidthReplacesTheLinesOwnOnEveryUpdate)
{
    auto* lines = MakeLine();
    lines->useGlobalWidth = true;
    lines->useScreenSpace = false;
    Step();
    EXPECT_FLOAT_EQ(lines->width, 0.1f);
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 0.1f);
    ScreenSpaceLines::globalWidth = 0.3f;
    lines->width = 5.0f;
    Step();
    EXPECT_FLOAT_EQ(lines->width, 0.3f);
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 0.3f);
}

// A lerp value of zero disables the line renderer and ends the update before the trail, which
// therefore keeps the 2 of the first frame although the width is now 4.
TEST_F(ScreenSpaceLinesTest, ALerpValueOfZeroHidesTheLineAndLeavesTheTrailThatFrame)
{
    auto* lines = MakeLine();
    lines->useScreenSpace = false;
    Step();
    lines->lerpMaterialValue = 0.0f;
    lines->width = 4.0f;
    Step();
    EXPECT_FALSE(lines->lineRenderer->GetEnabled());
    EXPECT_FLOAT_EQ(lines->trailRenderer->widthMultiplier, 2.0f);

    // With this flag the same zero no longer hides the line: both renderers take the width of 4,
    // and the zero is handed on to the material properties.
    lines->preventDisableRendererWhenZero = true;
    auto* props = lines->GetGameObject()->AddComponent<RendererMaterialProperties>();
    lines->lerpMaterialRenderer.Reset(props);
    Step();
    EXPECT_TRUE(lines->lineRenderer->GetEnabled());
    EXPECT_FLOAT_EQ(lines->lineRenderer->widthMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(lines->trailRenderer->widthMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(props->lerpValue(), 0.0f);
}

TEST_F(ScreenSpaceLinesTest, LineDataSetsTheStyleAndTheMaterialPropertiesOnce)
{
    auto* lines = MakeLine();
    engine::Material material("Line");
    ConstellationLineData data;
    data.lineMaterial.Reset(&material);
    data.lineWidth = 3.0f;
    data.useGlobalWidth = false;
    // This turns off the screen-space mode that MakeLine switched on, so the expected multiplier
    // is the plain line width of 3.
    data.useScreenSpace = false;
    data.lineColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    data.cornerVerts = 4;
    data.endVerts = 2;
    data.materialProperties.push_back(MaterialBlockProperty("_Glow", 2.0f));
    lines->lineData.Reset(&data);
    Step();
    engine::LineRenderer* line = lines->lineRenderer.Get();
    EXPECT_EQ(line->GetSharedMaterial(), &material);
    EXPECT_EQ(line->startColor, data.lineColor);
    EXPECT_EQ(line->numCornerVertices, 4);
    EXPECT_EQ(line->numCapVertices, 2);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 3.0f);
    // The test never adds a RendererMaterialProperties, so the line must have obtained one to hold
    // the data's properties.
    ASSERT_TRUE(lines->lerpMaterialRenderer);
    ASSERT_EQ(lines->lerpMaterialRenderer->properties.size(), 1u);

    // In play, a line that already has its material properties keeps them.
    data.materialProperties.push_back(MaterialBlockProperty("_Other", 1.0f));
    lines->ApplyLineData(&data);
    EXPECT_EQ(lines->lerpMaterialRenderer->properties.size(), 1u);
}

// Four segments need five points, the last repeating the first to close the ring. The ring starts
// 20 degrees from +Y towards +X: x = 1 × sin 20° = 0.342 and y = 2 × cos 20° = 1.879.
TEST_F(ScreenSpaceLinesTest, EllipsesAndArcsPlaceTheirPointsFromPlusY)
{
    engine::GameObject* object = engine::GameObject::Create("Ring", scene);
    auto* line = object->AddComponent<engine::LineRenderer>();
    auto* circle = object->AddComponent<LineRendererCircle>();
    circle->segments = 4;
    circle->xradius = 1.0f;
    circle->yradius = 2.0f;
    Step();
    ASSERT_EQ(line->GetPositionCount(), 5);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_NEAR(line->GetPosition(0).x, 0.342f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(0).y, 1.879f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(4).x, line->GetPosition(0).x, 1e-5f);
    EXPECT_NEAR(line->GetPosition(4).y, line->GetPosition(0).y, 1e-5f);

    engine::GameObject* arcObject = engine::GameObject::Create("Arc", scene);
    auto* arcLine = arcObject->AddComponent<engine::LineRenderer>();
    auto* arc = arcObject->AddComponent<LineRendererCircleSegment>();
    arc->segments = 2;
    arc->startAngle = 90.0f;
    // The range is a fraction of a full turn, counted from the start angle and clockwise from +Y.
    // Half a turn in two segments gives points at 90, 180 and 270 degrees, which are (1, 0), (0,
    // -1) and (-1, 0).
    arc->range = FloatRange(0.0f, 0.5f);
    arc->xradius = arc->yradius = 1.0f;
    Step();
    const engine::Vector3 expected[] = {{1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    ASSERT_EQ(arcLine->GetPositionCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(arcLine->GetPosition(i).x, expected[i].x, 1e-5f);
        EXPECT_NEAR(arcLine->GetPosition(i).y, expected[i].y, 1e-5f);
    }
}

// A new circle has no segments until they are set, so adding the component is enough to bring up
// the error. The message starts with the object's name, and the line is left without points.
TEST_F(ScreenSpaceLinesTest, AnEllipseWithoutSegmentsIsReportedAndDrawsNothing)
{
    engine::GameObject* object = engine::GameObject::Create("Ring", scene);
    auto* line = object->AddComponent<engine::LineRenderer>();
    object->AddComponent<LineRendererCircle>();
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ring: 0 segments; a line needs at least 1"))
        << log.Describe();
    EXPECT_EQ(line->GetPositionCount(), 0);
}

// Slot 2 is null, so the line runs through the stars at x = 0, 1, 3 and 4, and its point 2 is the
// star at 3.
TEST_F(ScreenSpaceLinesTest, ATransformListSkipsEmptySlots)
{
    engine::GameObject* object = engine::GameObject::Create("Links", scene);
    auto* list = object->AddComponent<SimpleVectorLineList>();
    ConstellationLineData data;
    list->lineData.Reset(&data);
    for (int i = 0; i < 5; ++i)
    {
        engine::GameObject* star = engine::GameObject::Create("Star", scene);
        star->GetTransform()->SetPosition(engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        list->connectTransforms.emplace_back(i == 2 ? nullptr : star->GetTransform());
    }
    Step();
    ASSERT_TRUE(list->lineRenderer);
    const auto& points = list->lineRenderer->GetPositions();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[2].x, 3.0f);
    // The list keeps a position for every slot, the empty one included, so this size must not be
    // taken for the number of points drawn.
    EXPECT_EQ(list->positions.size(), 5u);
}

}  // namespace
}  // namespace holms
