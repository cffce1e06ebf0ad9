/*
 * Tests what is built or drawn along a spline: strips bent into meshes, the components that scale
 * them, switch their updating or set their segments, a baked copy, debug bands and an audio
 * waveform. The mesh tests start from MakeMesh, which leaves updating off, so a mesh is rebuilt
 * only where a test calls UpdateMesh or has the mode switched. Components that work frame by frame
 * are driven by Step, while the drawing helpers are called directly and checked by the vertices or
 * gizmo lines they leave.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineNode.h"
#include "splines/BakedSplineMesh.h"
#include "splines/DebugSplineDrawing.h"
#include "splines/HighlightSpline.h"
#include "splines/SplineAudioVisualiser.h"
#include "splines/SplineCurveScaleMultModifier.h"
#include "splines/SplineMeshMatchStartEndObjects.h"
#include "splines/ToggleMeshUpdating.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
// A strip one metre wide and one metre long: two triangles from z 0 to z 1.
std::unique_ptr<engine::Mesh> Strip()
{
    // Corners run left then right, first at z 0 and then at z 1, in the same order for positions
    // and texture coordinates. The counts expected of bent meshes rest on the four vertices and
    // six indexes of one strip.
    auto mesh = std::make_unique<engine::Mesh>("Strip");
    mesh->vertices = {{-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {-0.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 1.0f}};
    mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    mesh->triangles = {0, 2, 1, 1, 2, 3};
    return mesh;
}

class SplineMeshesTest : public test::SplineTestWorld
{
protected:
    /// A spline mesh of the strip on a 20 m line along x.
    engine::SplineMesh* MakeMesh(const std::string& name = "Path")
    {
        engine::Spline* path = MakeLine(name, 20.0f);
        auto* mesh = path->GetGameObject()->AddComponent<engine::SplineMesh>();
        // The spline mesh only refers to the strip. The fixture owns it and keeps it for the whole
        // test.
        mesh->baseMesh.Reset(strip.get());
        mesh->updateMode = engine::SplineMeshUpdateMode::DontUpdate;
        return mesh;
    }

    std::unique_ptr<engine::Mesh> strip = Strip();
};

TEST_F(SplineMeshesTest, TheMeshBuilderBendsItsCopiesBetweenItsParamsAndAsksItsModifiers)
{
    engine::SplineMesh* mesh = MakeMesh();
    EXPECT_EQ(mesh->spline.Get(), mesh->GetComponent<engine::Spline>());
    // Four copies share the stretch from 0.25 to 0.75 of 20 m, which is 5 m to 15 m. Copies share
    // no vertices, so there are 4 x 4 = 16 of them and 4 x 6 = 24 indexes, and the width across
    // the path stays 1.
    mesh->segmentCount = 4;
    mesh->segmentStart = 0.25f;
    mesh->segmentEnd = 0.75f;
    mesh->UpdateMesh();
    const engine::Mesh* bent = mesh->GetBentMesh();
    ASSERT_NE(bent, nullptr);
    ASSERT_EQ(bent->GetVertexCount(), 16);
    EXPECT_EQ(bent->triangles.size(), 24u);
    EXPECT_NEAR(bent->GetBounds().GetMin().x, 5.0f, 1e-3f);
    EXPECT_NEAR(bent->GetBounds().GetMax().x, 15.0f, 1e-3f);
    EXPECT_NEAR(bent->GetBounds().GetSize().z, 1.0f, 1e-3f);

    // Twice as wide where the curve says 3 at a multiplier of 0.5.
    auto* modifier = mesh->GetGameObject()->AddComponent<SplineCurveScaleMultModifier>();
    // The multiplier weighs the curve's distance from 1: 1 + (3 - 1) x 0.5 = 2. Texture
    // coordinates pass through unchanged.
    modifier->scaleCurve = engine::AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 3.0f);
    modifier->scaleMultiplier = 0.5f;
    mesh->UpdateMesh();
    EXPECT_NEAR(mesh->GetBentMesh()->GetBounds().GetSize().z, 2.0f, 1e-3f);
    EXPECT_EQ(modifier->ModifyUV(*mesh, engine::Vector2(0.3f, 0.7f), 0.5f), engine::Vector2(0.3f, 0.7f));
    // Below 1 it narrows, and the multiplier is not clamped.
    modifier->scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
    // Here the scale is 1 + (0.5 - 1) x 3 = -0.5. A negative scale is let through and mirrors the
    // vertex.
    modifier->scaleMultiplier = 3.0f;
    EXPECT_EQ(modifier->ModifyVertex(*mesh, engine::Vector3(1.0f, 2.0f, 0.0f), 0.5f),
              engine::Vector3(-0.5f, -1.0f, 0.0f));

    // No segments gives an empty bent mesh, not a null one and not the previous shape.
    mesh->segmentCount = 0;
    mesh->UpdateMesh();
    EXPECT_EQ(mesh->GetBentMesh()->GetVertexCount(), 0);
}

TEST_F(SplineMeshesTest, TheMeshRebuildsByItsUpdateModeAndTheToggleSwitchesIt)
{
    engine::SplineMesh* mesh = MakeMesh();
    auto* toggle = mesh->GetGameObject()->AddComponent<ToggleMeshUpdating>();
    // Switched off while the mesh is assigned, so that switching on happens with a target in place
    // and can set its mode.
    toggle->SetEnabled(false);
    toggle->splineMesh.Reset(mesh);
    toggle->SetEnabled(true);
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::WhenSplineChanged);
    // Three steps give one rebuild, since the spline stays still after the first. Moving a node
    // then brings exactly one more, however many steps follow.
    Step(3);
    EXPECT_EQ(mesh->GetRebuildCount(), 1);
    mesh->spline->GetNode(1)->GetTransform()->SetPosition(engine::Vector3(20.0f, 2.0f, 0.0f));
    Step(3);
    EXPECT_EQ(mesh->GetRebuildCount(), 2);

    toggle->SetEnabled(false);
    EXPECT_EQ(mesh->updateMode, engine::SplineMeshUpdateMode::DontUpdate);
    // The node moves once more, but with updating off the count must stay at 2.
    mesh->spline->GetNode(1)->GetTransform()->SetPosition(engine::Vector3(20.0f, 4.0f, 0.0f));
    Step(3);
    EXPECT_EQ(mesh->GetRebuildCount(), 2);
}

TEST_F(SplineMeshesTest, AHighlightSplitsTheSplineAtItsValueAndPlacesItsMarker)
{
    engine::SplineMesh* off = MakeMesh();
    // Both meshes lie on the same spline: the on mesh ends at the value and the off mesh starts
    // there.
    auto* on = off->GetGameObject()->AddComponent<engine::SplineMesh>();
    auto* highlight = off->GetGameObject()->AddComponent<HighlightSpline>();
    highlight->onMesh.Reset(on);
    highlight->offMesh.Reset(off);
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    highlight->highlight.Reset(marker);
    highlight->meshSize = 2.0f;
    struct Case
    {
        float value;
        int onSegments;
        int offSegments;
    };
    // 20 m at 2 m a segment.
    const Case cases[] = {{0.0f, 0, 10}, {0.5f, 5, 5}, {0.33f, 3, 7}, {1.0f, 10, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        highlight->value = c.value;
        Step();
        EXPECT_EQ(on->segmentCount, c.onSegments);
        EXPECT_EQ(off->segmentCount, c.offSegments);
        EXPECT_FLOAT_EQ(on->segmentEnd, c.value);
        EXPECT_FLOAT_EQ(off->segmentStart, c.value);
        EXPECT_NEAR(marker->GetTransform()->GetPosition().x, 20.0f * c.value, 1e-3f);
    }
    // An unchanged value writes nothing.
    on->segmentCount = 99;
    Step();
    EXPECT_EQ(on->segmentCount, 99);
}

TEST_F(SplineMeshesTest, AMeshStretchedBetweenTwoObjectsCountsItsSegmentsPerMetre)
{
    engine::SplineMesh* mesh = MakeMesh();
    SplineObject* from = MakeOnSpline("From", mesh->spline.Get(), 4.0f);
    SplineObject* to = MakeOnSpline("To", mesh->spline.Get(), 12.0f);
    auto* match = engine::GameObject::Create("Match")->AddComponent<SplineMeshMatchStartEndObjects>();
    match->splineMesh.Reset(mesh);
    match->fromTarget.Reset(from);
    match->toTarget.Reset(to);
    match->fromOffset = 1.0f;
    match->segmentsPerMeter = 0.5f;
    Step();
    // From stands at 4 m and its offset adds 1, so the mesh starts at 5 / 20 = 0.25. To has no
    // offset yet, so the mesh ends at 12 / 20 = 0.6.
    EXPECT_FLOAT_EQ(mesh->segmentStart, 0.25f);
    EXPECT_FLOAT_EQ(mesh->segmentEnd, 0.6f);
    EXPECT_EQ(mesh->segmentCount, 4);  // ceil(7 m x 0.5)
    // The end before the start gives no segments, as counted.
    match->toOffset = -10.0f;
    Step();
    EXPECT_LE(mesh->segmentCount, 0);
}

TEST_F(SplineMeshesTest, ABakedSplineMeshRebuildsTheSplineAndItsSettings)
{
    engine::SplineMesh* source = MakeMesh("Source");
    engine::Spline* sourceSpline = source->spline.Get();
    // Both tensions get their own value, so one stored in place of the other would show after the
    // rebuild.
    sourceSpline->GetNode(1)->tension = 0.8f;
    sourceSpline->tension = 0.3f;
    sourceSpline->interpolationAccuracy = 24;
    source->segmentCount = 7;
    source->xyScale = engine::Vector2(2.0f, 3.0f);
    source->segmentEnd = 0.9f;

    auto* baked = engine::GameObject::Create("Baked")->AddComponent<BakedSplineMesh>();
    // The bake has three parts, each built from its live counterpart: the nodes one by one, the
    // spline's settings and the mesh's settings.
    for (engine::SplineNode* node : sourceSpline->GetNodeArray())
        baked->splinesNodes.emplace_back(*node);
    baked->splineData = BakedSplineMesh::SplineData(*sourceSpline);
    baked->splineMeshData = BakedSplineMesh::SplineMeshData(*source);

    engine::GameObject* target = engine::GameObject::Create("Rebuilt");
    auto* spline = target->AddComponent<engine::Spline>();
    auto* mesh = target->AddComponent<engine::SplineMesh>();
    // Nodes are made anew in stored order, which gives them their place on the spline and their
    // numbered names. The settings are then applied to the finished spline and its mesh.
    for (const BakedSplineMesh::NodeData& node : baked->splinesNodes)
        ASSERT_NE(node.CreateNode(*spline), nullptr);
    baked->splineData.ApplyTo(*spline);
    baked->splineMeshData.ApplyTo(*mesh);

    ASSERT_EQ(spline->GetNodeCount(), 2);
    EXPECT_EQ(spline->GetNode(0)->GetGameObject()->GetName(), "Node0000");
    EXPECT_EQ(spline->GetNode(1)->GetGameObject()->GetName(), "Node0001");
    EXPECT_FLOAT_EQ(spline->GetNode(1)->tension, 0.8f);
    EXPECT_FLOAT_EQ(spline->tension, 0.3f);
    EXPECT_EQ(spline->interpolationAccuracy, 24);
    // The same length shows that the node positions came through, which the names and tensions
    // alone would not.
    EXPECT_NEAR(spline->GetLength(), sourceSpline->GetLength(), 1e-3f);
    EXPECT_EQ(mesh->segmentCount, 7);
    EXPECT_EQ(mesh->xyScale, engine::Vector2(2.0f, 3.0f));
    EXPECT_FLOAT_EQ(mesh->segmentEnd, 0.9f);
    // The strip itself is not copied: the rebuilt mesh refers to the same one.
    EXPECT_EQ(mesh->baseMesh.Get(), strip.get());
}

TEST_F(SplineMeshesTest, ADebugBandFacesTheCameraAndFollowsItsHeight)
{
    engine::Spline* path = MakeLine("Path", 1.0f);
    D::MeshHolder holder;
    // The ends are given from high to low, and the section must still be filled.
    DebugSplineDrawing::AddSplineSectionToMesh(
        holder, *path, 0.8f, 0.2f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
        [](float offset) { return offset * 2.0f; }, 0.1f);
    // 0.6 m at 0.1 m: six quads of four corners.
    ASSERT_EQ(holder.positions.size(), 24u);
    EXPECT_EQ(holder.triangles.size(), 36u);
    float highest = 0.0f;
    for (const engine::Vector3& p : holder.positions)
        highest = std::max(highest, p.y);
    // The band is centred on the spline, so its top is half its height. The height is greatest at
    // offset 0.8, where it is 2 x 0.8 = 1.6, and the top is at 0.8.
    EXPECT_NEAR(highest, 0.5f * 1.6f, 1e-4f);

    std::unique_ptr<engine::Mesh> mesh =
        DebugSplineDrawing::CreateMeshOnSpline(*path, 0.0f, 1.0f, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Without a given step the 1 m path is cut into 20 quads, 5 cm each.
    EXPECT_EQ(mesh->GetVertexCount(), 20 * 4);
    ASSERT_FALSE(mesh->normals.empty());
    // No camera: the band faces back along the world's forward.
    EXPECT_NEAR(mesh->normals[0].z, -1.0f, 1e-4f);

    // A step of 0 could never get along the spline, so nothing is added.
    D::MeshHolder none;
    DebugSplineDrawing::AddSplineSectionToMesh(none, *path, 0.0f, 1.0f, engine::Color(),
                                               DebugSplineDrawing::DefaultHeight, 0.0f);
    EXPECT_TRUE(none.positions.empty());
}

TEST_F(SplineMeshesTest, TheWaveformIsDrawnAcrossTheSplineAtTheClipsPace)
{
    engine::Spline* path = MakeLine("Path", 10.0f);
    auto* aid = path->GetGameObject()->AddComponent<SplineAudioVisualiser>();
    aid->spline.Reset(path);
    // One second of sound: four loudness bands.
    engine::AudioClip sound("Song", 44100);
    // The bands begin slightly before the quarter points of the clip. Four samples spread over
    // 44100 fall at 0, 11025, 22050 and 33075, each just inside its own band.
    std::vector<float> wave(44100, 0.1f);
    std::fill(wave.begin(), wave.begin() + 11000, 0.5f);
    std::fill(wave.begin() + 11000, wave.begin() + 22000, -0.25f);
    std::fill(wave.begin() + 22000, wave.begin() + 33000, 1.0f);
    sound.SetData(wave);
    aid->clip.Reset(&sound);
    // Uses the fixed count in numSamples, so the test needs no camera.
    aid->showUnitsPerScreenPixel = false;
    aid->numSamples = 4;
    // At 60 the second of sound spans a tenth of the 10 m spline.
    aid->speed = 60.0f;
    // The sound covers 1 m of the spline, so the four lines stand 0.25 m apart. Each reaches as
    // far above and below as its sample is large: the -0.25 band gives a half height of 0.25.
    aid->OnDrawGizmos();
    EXPECT_EQ(aid->sampleData.size(), 44100u);
    // Held by reference, so the size checked at the end would show lines added by the second draw.
    const auto& lines = engine::Gizmos::GetLineRecords();
    ASSERT_EQ(lines.size(), 4u);
    struct Case
    {
        float x;
        float halfHeight;
    };
    // Quiet samples are drawn short, loud ones long, whatever their sign.
    const Case cases[] = {{0.0f, 0.5f}, {0.25f, 0.25f}, {0.5f, 1.0f}, {0.75f, 0.1f}};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].from.x, cases[i].x, 1e-4f);
        EXPECT_NEAR(lines[i].from.y, -cases[i].halfHeight, 1e-5f);
        EXPECT_NEAR(lines[i].to.y, cases[i].halfHeight, 1e-5f);
        EXPECT_EQ(lines[i].color, aid->gizmoColour);
    }
    // Without a clip nothing can be placed.
    aid->clip.Reset();
    aid->OnDrawGizmos();
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(SplineMeshesTest, TheWaveformShowsAsManySamplesAsTheViewHasPixelsAlongTheSpline)
{
    // The size is fixed because the expected counts are worked out from it: 1000 pixels across,
    // with the view twice as wide as it is high.
    engine::Screen::SetResolution(1000, 500);
    engine::Spline* path = MakeLine("Path", 10.0f);
    auto* aid = path->GetGameObject()->AddComponent<SplineAudioVisualiser>();
    aid->spline.Reset(path);
    EXPECT_EQ(aid->GetNumSamples(), 0) << "no camera draws the view";

    // 10 m in front of the spline's middle, looking at it: the view is 2 × 10 × tan 30° × 2 wide.
    engine::GameObject* eye = engine::GameObject::Create("SceneView");
    eye->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, -10.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    engine::Camera::SetCurrent(camera);
    // About 23.1 m of the world fit across the view at this distance, which makes some 43.3 pixels
    // a metre.
    const float pixelsPerMetre = 1000.0f / (2.0f * 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad) * 2.0f);
    // 1/500 of the spline is 2 cm.
    EXPECT_EQ(aid->GetNumSamples(), static_cast<int32_t>(std::round(0.02f * pixelsPerMetre) * 500.0f));
    aid->sampleRounding = 20;  // half a metre a step
    // A coarser step loses less to rounding: 0.5 x 43.3 = 21.7 becomes 22, and 22 x 20 = 440
    // samples.
    EXPECT_EQ(aid->GetNumSamples(), static_cast<int32_t>(std::round(0.5f * pixelsPerMetre) * 20.0f));
    // Right up against the spline the count stops at the most there can be.
    aid->sampleRounding = 500;
    // At 0.1 m there are a hundred times as many pixels a metre, so the unlimited count would be
    // 87 x 500 = 43500.
    eye->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, -0.1f));
    EXPECT_EQ(aid->GetNumSamples(), SplineAudioVisualiser::MAX_SAMPLES);
    // Behind the camera nothing is drawn.
    eye->GetTransform()->SetPosition(engine::Vector3(5.0f, 0.0f, 10.0f));
    EXPECT_EQ(aid->GetNumSamples(), 0);
    // With the fixed count the camera no longer matters, even though the spline is still behind
    // it.
    aid->showUnitsPerScreenPixel = false;
    EXPECT_EQ(aid->GetNumSamples(), 1000);
    // The current camera is set through a static call and not held by the fixture, so it is
    // cleared here to keep it from reaching other tests.
    engine::Camera::SetCurrent(nullptr);
}

}  // namespace
}  // namespace holms
