/*
 * Exercises the debug helpers of D: formatted logging, building meshes from triangles and quads,
 * and drawing meshes directly or as gizmos. Nothing is compared as pixels. Log calls are read back
 * through LogCapture, and draws through the records that Graphics and Gizmos keep, which add up
 * within a test. That is why the expected draw counts grow from step to step.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/MatrixMath.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "foundation/D.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;
using holms::D;

namespace
{
using DTest = EngineTest;

// A red triangle in the ground plane, owned by the caller. Its winding faces up: (0,0,1) x (1,0,0)
// = (0,1,0), the same as the stored normals.
std::unique_ptr<Mesh> Triangle()
{
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    mesh->normals = {Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 0)};
    mesh->uv = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)};
    mesh->colors = {Color::Red(), Color::Red(), Color::Red()};
    mesh->triangles = {0, 1, 2};
    return mesh;
}
}  // namespace

TEST_F(DTest, LogCallsFormatAndKeepTheirContext)
{
    GameObject* object = GameObject::Create("Lamp");
    LogCapture log;
    // Without arguments the text is not formatted, so the placeholder comes out as written.
    D::Log("plain {0} text");
    D::Log("with context", object);
    // N1 keeps one decimal, so 2.26 is written as 2.3.
    D::Log("{0} is {1:N1}", "speed", 2.26f);
    // The object is passed twice: first as the context of the entry, then as an argument, which is
    // written as its name.
    D::Log(object, "{0} lit", object);
    D::LogWarning("warn {0}", 1);
    // Doubled braces stand for literal ones, so {{{0}}} is an opening brace, the argument and a
    // closing brace: {x}.
    D::LogWarning(object, "warn {{{0}}}", "x");
    D::LogError("error {0} {1}", 1, true);
    D::LogError(object, "error here");

    struct Expected
    {
        LogLevel level;
        const char* text;
        bool hasContext;
    };
    const Expected expected[] = {
        {LogLevel::Message, "plain {0} text", false}, {LogLevel::Message, "with context", true},
        {LogLevel::Message, "speed is 2.3", false},   {LogLevel::Message, "Lamp lit", true},
        {LogLevel::Warning, "warn 1", false},         {LogLevel::Warning, "warn {x}", true},
        {LogLevel::Error, "error 1 True", false},     {LogLevel::Error, "error here", true},
    };
    const auto entries = log.Entries();
    // Has to stop the test on a mismatch, as the loop below indexes the expected rows by the
    // captured entries.
    ASSERT_EQ(entries.size(), std::size(expected)) << log.Describe();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(entries[i].level, expected[i].level);
        EXPECT_EQ(entries[i].text, expected[i].text);
        EXPECT_EQ(entries[i].context, expected[i].hasContext ? object : nullptr);
    }
}

TEST_F(DTest, AddTriangleNeverStoresADownwardNormal)
{
    D::MeshHolder holder;
    // (1,0,0) x (0,0,1) = (0,-1,0) points down, so the last two corners are stored swapped, which
    // turns the normal up.
    holder.AddTriangle(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Color::Blue());
    EXPECT_EQ(holder.positions, (std::vector<Vector3>{Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)}));
    holder.AddTriangle(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Color::Red());
    EXPECT_EQ(holder.positions[4], Vector3(0, 0, 1)) << "an upward triangle keeps its order";
    // Corners are not shared between triangles: the second one brings three positions of its own
    // and its indices go on from 3.
    EXPECT_EQ(holder.triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(holder.colours, (std::vector<Color>{Color::Blue(), Color::Blue(), Color::Blue(), Color::Red(),
                                                  Color::Red(), Color::Red()}));
}

TEST_F(DTest, QuadsAppendFourPositionsAndTwoTriangles)
{
    D::MeshHolder holder;
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(1, 1, 0);
    holder.AddQuad(a, b, c, d, Color::Green());
    holder.AddQuad(a, b, c, d, Color::Green());
    EXPECT_EQ(holder.positions.size(), 8u);
    // The two triangles share the edge from b to c, giving 0,1,2 and 1,3,2. The second quad has
    // the same pattern moved up by the four positions already stored.
    EXPECT_EQ(holder.triangles, (std::vector<int32_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));

    // (b - a) x (c - a) is +z here: kept when facing +z, reversed otherwise.
    D::MeshHolder facing;
    facing.AddQuadFacing(a, b, c, d, Color::Green(), Vector3(0, 0, 1));
    facing.AddQuadFacing(a, b, c, d, Color::Green(), Vector3(0, 0, -1));
    // The reversed quad is stored as c, d, a, b. Its first triangle then gives (d - c) x (a - c) =
    // (1,0,0) x (0,-1,0) = (0,0,-1), the wanted side, with the index pattern unchanged.
    EXPECT_EQ(facing.positions, (std::vector<Vector3>{a, b, c, d, c, d, a, b}));
}

TEST_F(DTest, MeshHolderDrawsItsMeshAtOnceOrAsAGizmo)
{
    D::MeshHolder holder;
    holder.AddTriangle(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Color::Red());
    // Each array is handed over unchanged, and the caller owns the new mesh.
    const std::unique_ptr<Mesh> mesh = holder.ConstructMesh();
    EXPECT_EQ(mesh->vertices, holder.positions);
    EXPECT_EQ(mesh->colors, holder.colours);
    EXPECT_EQ(mesh->triangles, holder.triangles);

    // The positions are drawn where they stand, hence the identity matrix expected below.
    holder.Draw();
    ASSERT_EQ(Graphics::GetDrawRecords().size(), 1u);
    const MeshDrawRecord& draw = Graphics::GetDrawRecords().back();
    EXPECT_EQ(draw.shaderName, "Custom/VertexColour");
    EXPECT_EQ(draw.pass, 0);
    EXPECT_EQ(draw.matrix, Matrix4x4Identity());
    EXPECT_EQ(draw.vertices, holder.positions);

    holder.DrawGizmos(Color::Cyan());
    ASSERT_EQ(Gizmos::GetDrawRecords().size(), 1u);
    const MeshDrawRecord& gizmo = Gizmos::GetDrawRecords().back();
    EXPECT_EQ(gizmo.color, Color::Cyan());
    // The holder was given no normals, so these three come from the winding of the triangle, which
    // faces up.
    ASSERT_EQ(gizmo.normals.size(), 3u) << "normals recomputed";
    EXPECT_EQ(gizmo.normals[0], Vector3(0, 1, 0));
}

TEST_F(DTest, DebugDrawPaintsACopyInOneColour)
{
    const std::unique_ptr<Mesh> mesh = Triangle();
    const Quaternion rotation = QuaternionFromEuler(Vector3(0.0f, 90.0f, 0.0f));
    // This overload replaces the colours, one for each of the three vertices, and leaves the rest
    // of the geometry as it is. It has to work on a copy, or the caller's mesh would stay yellow.
    D::DebugDraw(mesh.get(), Color::Yellow(), Vector3(1, 2, 3), rotation, Vector3(2, 2, 2));
    ASSERT_EQ(Graphics::GetDrawRecords().size(), 1u);
    const MeshDrawRecord& draw = Graphics::GetDrawRecords().back();
    EXPECT_EQ(draw.colors, std::vector<Color>(3, Color::Yellow()));
    EXPECT_EQ(draw.vertices, mesh->vertices);
    EXPECT_EQ(draw.normals, mesh->normals);
    EXPECT_EQ(draw.uv, mesh->uv);
    EXPECT_EQ(draw.triangles, mesh->triangles);
    EXPECT_EQ(draw.shaderName, "Custom/VertexColour");
    EXPECT_EQ(draw.renderQueue, 1);
    EXPECT_EQ(draw.pass, 0);
    EXPECT_EQ(draw.matrix, Matrix4x4TRS(Vector3(1, 2, 3), rotation, Vector3(2, 2, 2)));
    EXPECT_EQ(mesh->colors, std::vector<Color>(3, Color::Red())) << "the source mesh is unchanged";

    Material material("Custom/Other");
    // With a material given, the mesh keeps its own colours. Rotation and scale are left out, so
    // the matrix is a plain translation.
    D::DebugDraw(mesh.get(), &material, Vector3(0, 1, 0));
    ASSERT_EQ(Graphics::GetDrawRecords().size(), 2u);
    EXPECT_EQ(Graphics::GetDrawRecords().back().shaderName, "Custom/Other");
    EXPECT_EQ(Graphics::GetDrawRecords().back().matrix, Matrix4x4Translate(Vector3(0, 1, 0)));
    EXPECT_EQ(Graphics::GetDrawRecords().back().colors, mesh->colors);

    D::DebugDraw(nullptr, Color::Red(), Vector3(0, 0, 0));
    // The cast picks the material overload. A missing mesh or a missing material draws nothing, so
    // the count stays at the two draws made above.
    D::DebugDraw(mesh.get(), static_cast<Material*>(nullptr), Vector3(0, 0, 0));
    EXPECT_EQ(Graphics::GetDrawCount(), 2u);
}

TEST_F(DTest, DrawMeshGizmoNeedsAMeshWithVertices)
{
    Mesh empty;
    // An empty or missing mesh has to return before the gizmo colour is set, which is why the
    // colour is still white below.
    D::DrawMeshGizmo(&empty, Color::Red());
    D::DrawMeshGizmo(nullptr, Color::Red());
    EXPECT_TRUE(Gizmos::GetDrawRecords().empty());
    EXPECT_EQ(Gizmos::GetColor(), Color::White());

    const std::unique_ptr<Mesh> mesh = Triangle();
    D::DrawMeshGizmo(mesh.get(), Color::Green());
    ASSERT_EQ(Gizmos::GetDrawRecords().size(), 1u);
    EXPECT_EQ(Gizmos::GetDrawRecords().back().color, Color::Green());
    // The colour is not put back after a draw, so later gizmos keep it until someone sets another.
    EXPECT_EQ(Gizmos::GetColor(), Color::Green());
}

TEST_F(DTest, ScopesDialogAndDebugFlagDoNothing)
{
    LogCapture log;
    {
        // The inner block ends before the log is counted, so output from the destructors of the
        // two scopes would be caught too.
        D::Profiler scope("search");
        D::ProfilerStopWatch watch;
        D::Dialog("Title", "Message");
    }
    EXPECT_EQ(log.Count(), 0);
    static_assert(!D::isDebug);
    // Repeated calls have to hand out the same material rather than a new one each time.
    EXPECT_EQ(D::debugMaterial(), D::debugMaterial());
}
