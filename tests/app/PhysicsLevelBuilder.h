#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"

namespace holms::test
{
/// The falls the shipped level "Holm_Physics" plays back, simulated once on the physics world and
/// sampled into recordings, with the moments its events are tied to.
struct PhysicsLevelRecording
{
    /// Three crates dropped on the quay; a barrel pushed off its end into the sea.
    std::vector<MultiRecordedStageTimePhysicsData::QuantTxList> crates;
    std::vector<MultiRecordedStageTimePhysicsData::QuantTxList> barrel;
    /// A flag on its pole in gusts of wind: one pose list per vertex of its mesh, in the mesh's space.
    std::vector<MultiRecordedStageTimePhysicsData::QuantTxList> flag;
    /// The flag's mesh at rest (as "Physics/FlagMesh" holds it).
    std::vector<engine::Vector3> flagVertices;
    std::vector<int32_t> flagTriangles;
    float step = 0.0f;
    /// Physics seconds and world point at which the first crate first touches the quay.
    float thudTime = 0.0f;
    engine::Vector3 thudPoint{0.0f};
    /// Physics seconds at which the barrel's centre goes under the water, and where.
    float splashTime = 0.0f;
    engine::Vector3 splashPoint{0.0f};
};

/// Simulates the level's falls in the active scene (on objects it removes again).
PhysicsLevelRecording RecordPhysicsLevel();

/// The sea's wave map ("Physics/OceanWaves", which the ocean material names as its "_BumpMap"): a tile of
/// two crossing swells whose height is the green channel, 0.5 being the still sea.
void MakeOceanWaves(engine::Texture& map);
/// The live cloth's mesh of the flag ("Physics/FlagCloth") at rest, its normals worked out from its
/// triangles; the played-back mesh ("Physics/FlagMesh") is stored from it.
void MakeFlagCloth(const PhysicsLevelRecording& recording, engine::Mesh& mesh);

/// Builds the level in the active scene, its recordings loaded from "Physics/CrateFall",
/// "Physics/BarrelFall" and "Physics/FlagWave", the flag's meshes from "Physics/FlagMesh" and
/// "Physics/FlagCloth": crates tumble onto a quay and a barrel goes over its end into the sea by the level's
/// clock, with a thud and a splash; a beach ball is pushed along the quay, a rope hangs between two posts, a
/// dinghy is pulled to its mooring, a gull and a firefly wander, a flag waves by the clock, once the
/// barrel's fall is over it floats on the waves, and the swell splashes over a rock past the quay.
void BuildPhysicsLevel(const PhysicsLevelRecording& recording);

}  // namespace holms::test
