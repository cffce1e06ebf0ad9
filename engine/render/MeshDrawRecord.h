#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Mesh;

/// What a draw request of the render stand-in asked for: the mesh's data as it was at the call, the
/// matrix, and the material pass (shader, render queue, pass) or gizmo colour in force then.
struct MeshDrawRecord
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;
    Matrix4x4 matrix{1.0f};
    std::string shaderName;
    int renderQueue = 0;
    int pass = -1;
    Color color;

    /// The mesh's arrays and the matrix; the rest left for the caller.
    static MeshDrawRecord Of(const Mesh& mesh, const Matrix4x4& matrix);
};

/// The most recent `kMaxRecords` draw records, and a count of every one since the last clear, so a long
/// run that keeps drawing does not keep every request.
class MeshDrawRecordList
{
public:
    static constexpr size_t kMaxRecords = 1024;

    void Add(MeshDrawRecord record);
    void Clear();
    const std::deque<MeshDrawRecord>& GetRecords() const { return records; }
    size_t GetTotal() const { return total; }

private:
    std::deque<MeshDrawRecord> records;
    size_t total = 0;
};

}  // namespace engine
