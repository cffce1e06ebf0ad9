/*
 * Copies a mesh into a draw record and keeps records in a bounded queue, where the oldest make
 * room for new ones.
 */
#include "engine/render/MeshDrawRecord.h"

#include <utility>

#include "engine/render/Mesh.h"

namespace engine
{
MeshDrawRecord MeshDrawRecord::Of(const Mesh& mesh, const Matrix4x4& matrix)
{
    MeshDrawRecord record;
    record.vertices = mesh.vertices;
    record.normals = mesh.normals;
    record.uv = mesh.uv;
    record.colors = mesh.colors;
    record.triangles = mesh.triangles;
    record.matrix = matrix;
    return record;
}

void MeshDrawRecordList::Add(MeshDrawRecord record)
{
    // Records dropped below stay counted: after 1030 adds the total is 1030 with 1024 kept.
    ++total;
    records.push_back(std::move(record));
    while (records.size() > kMaxRecords)
        records.pop_front();
}

void MeshDrawRecordList::Clear()
{
    records.clear();
    total = 0;
}

}  // namespace engine
