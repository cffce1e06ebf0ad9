/*
 * Checks that DrawMeshNow records the mesh's vertices together with the shader, pass and queue of
 * the last activated material pass. SetPass has to come before the draw, and later changes to the
 * material do not reach the record. A world reset empties the records of both Graphics and Gizmos
 * and puts the gizmo colour back to white.
 */
#include <gtest/gtest.h>

#include "engine/math/MatrixMath.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
using GraphicsTest = EngineTest;
}

TEST_F(GraphicsTest, DrawsRecordTheActivePassAndKeepOnlyTheLatest)
{
    Mesh mesh;
    mesh.vertices = {Vector3(1, 2, 3)};
    Graphics::DrawMeshNow(mesh, Matrix4x4Identity());
    EXPECT_EQ(Graphics::GetDrawRecords().back().pass, -1) << "no pass activated yet";

    Material material("Custom/Flat");
    material.SetRenderQueue(3000);
    EXPECT_TRUE(material.SetPass(0));
    material.SetRenderQueue(1);  // the draw sees the queue of the activation
    for (size_t i = 0; i < MeshDrawRecordList::kMaxRecords + 5; ++i)
        Graphics::DrawMeshNow(mesh, Matrix4x4Translate(Vector3(static_cast<float>(i), 0, 0)));
    EXPECT_EQ(Graphics::GetDrawRecords().size(), MeshDrawRecordList::kMaxRecords);
    // The count runs on past the list's bound: one draw before the activation and kMaxRecords + 5
    // in the loop make kMaxRecords + 6.
    EXPECT_EQ(Graphics::GetDrawCount(), MeshDrawRecordList::kMaxRecords + 6);
    const MeshDrawRecord& last = Graphics::GetDrawRecords().back();
    EXPECT_EQ(last.shaderName, "Custom/Flat");
    EXPECT_EQ(last.renderQueue, 3000);
    EXPECT_EQ(last.pass, 0);
    EXPECT_EQ(last.vertices, mesh.vertices);

    Gizmos::SetColor(Color::Red());
    Gizmos::DrawMesh(mesh);
    ResetWorld();
    EXPECT_TRUE(Graphics::GetDrawRecords().empty());
    EXPECT_EQ(Graphics::GetDrawCount(), 0u);
    EXPECT_TRUE(Gizmos::GetDrawRecords().empty());
    EXPECT_EQ(Gizmos::GetColor(), Color::White());
}
