#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace engine;

TEST(Mesh, RecalculateNormalsAveragesFacesWeightedByArea)
{
    Mesh mesh;
    // A flat square of two triangles facing up, and a vertex no triangle uses.
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(1, 0, 1),
                     Vector3(5, 5, 5)};
    mesh.triangles = {0, 1, 2, 2, 1, 3};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh.normals[i], Vector3(0, 1, 0)) << i;
    EXPECT_EQ(mesh.normals[4], Vector3(0, 0, 0));
}

TEST(Mesh, RecalculateNormalsLeavesOutTrianglesWithBadIndices)
{
    Mesh mesh;
    mesh.vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    mesh.triangles = {0, 1, 2, 0, 1, 7, -1, 0, 1, 2};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 3u);
    EXPECT_EQ(mesh.normals[0], Vector3(0, 1, 0));
    EXPECT_EQ(mesh.GetVertexCount(), 3);
}
