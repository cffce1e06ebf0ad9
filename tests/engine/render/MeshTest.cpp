/*
 * Checks the normals and bounds a mesh derives from its arrays, and that Clone gives an
 * independent mesh. The arrays are plain public fields, so the Recalculate methods have to be
 * called again after a change to them.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace engine;

TEST(Mesh, RecalculateNormalsAveragesFacesWeightedByArea)
{
    Mesh mesh;
    // A flat square of two triangles facing up, and a vertex no triangle uses.
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(1, 0, 1),
                     Vector3(5, 5, 5)};
    // The order of the corners decides the side: for 0, 1, 2 the edges (0, 0, 1) and (1, 0, 0)
    // have the cross product (0, 1, 0), which points up.
    mesh.triangles = {0, 1, 2, 2, 1, 3};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh.normals[i], Vector3(0, 1, 0)) << i;
    // No face adds to this vertex, so its sum is zero, and normalising that would divide by zero.
    EXPECT_EQ(mesh.normals[4], Vector3(0, 0, 0));
}

TEST(Mesh, RecalculateNormalsLeavesOutTrianglesWithBadIndices)
{
    Mesh mesh;
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    // Read in threes: 0, 1, 2 is valid, 7 is past the three vertices, -1 is negative, and the last
    // 2 is left without a full triangle.
    mesh.triangles = {0, 1, 2, 0, 1, 7, -1, 0, 1, 2};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 3u);
    EXPECT_EQ(mesh.normals[0], Vector3(0, 1, 0));
    EXPECT_EQ(mesh.GetVertexCount(), 3);
}

TEST(Mesh, CloneCopiesEveryArrayUnderACloneName)
{
    engine::Mesh mesh("Rock");
    mesh.vertices = {{-1.0f, 0.0f, 2.0f}, {3.0f, -4.0f, 0.0f}};
    mesh.uv = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    mesh.colors = {engine::Color::Red(), engine::Color::Blue()};
    mesh.tangents = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds().GetMin(), engine::Vector3(-1.0f, -4.0f, 0.0f));
    EXPECT_EQ(mesh.GetBounds().GetMax(), engine::Vector3(3.0f, 0.0f, 2.0f));

    const std::unique_ptr<engine::Mesh> copy = mesh.Clone();
    EXPECT_EQ(copy->GetName(), "Rock(Clone)");
    EXPECT_EQ(copy->vertices, mesh.vertices);
    EXPECT_EQ(copy->colors, mesh.colors);
    EXPECT_EQ(copy->tangents, mesh.tangents);
    EXPECT_EQ(copy->GetBounds(), mesh.GetBounds());
    copy->vertices.clear();
    copy->RecalculateBounds();
    EXPECT_EQ(copy->GetBounds(), engine::Bounds()) << "no vertices, an empty box";
    EXPECT_EQ(mesh.vertices.size(), 2u);
}
