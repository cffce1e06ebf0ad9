/*
 * Replays a recorded cloth by rewriting the vertices and normals of a mesh this component owns.
 * Initialise, run from Start, resolves the references, shows one of the two objects and builds the
 * mesh. Update then turns the clock into a clamped recording time, samples one pose per vertex
 * into cached arrays and copies those into the mesh. The mesh is null until Initialise has run, so
 * it must come before the first Update that writes.
 */
#include "stagetime/physics/StageTimeClothPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/game/MeshData.h"
#include "foundation/math/MathUtils.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
// Constructor and destructor are defined here because the header only forward-declares
// engine::Mesh, and the unique_ptr member needs the complete type to delete it.
StageTimeClothPhysics::StageTimeClothPhysics() = default;
StageTimeClothPhysics::~StageTimeClothPhysics() = default;

void StageTimeClothPhysics::Initialise()
{
    if (!clothToRecord.Get() || !meshToRecord.Get())
    {
        engine::Cloth* cloth = GetComponentInChildren<engine::Cloth>(true);
        clothToRecord = cloth;
        meshToRecord = cloth ? cloth->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }
    if (engine::Cloth* cloth = clothToRecord.Get())
        cloth->GetGameObject()->SetActive(state == State::Recording);
    if (engine::MeshFilter* filter = playbackMeshFilter.Get())
        filter->GetGameObject()->SetActive(state == State::Playback);
    // Made once: the filter holds a raw pointer to this mesh, so replacing it on a second call
    // would leave the filter pointing at a freed one.
    if (!playbackMesh)
    {
        playbackMesh = std::make_unique<engine::Mesh>();
        if (const MeshData* stored = playbackMeshData.Get())
        {
            // The render stand-in's mesh carries two uv sets; the stored third and fourth have no place.
            playbackMesh->vertices = stored->vertices;
            playbackMesh->normals = stored->normals;
            playbackMesh->tangents = stored->tangents;
            playbackMesh->uv = stored->uv;
            playbackMesh->uv2 = stored->uv2;
            playbackMesh->colors = stored->colors;
            playbackMesh->triangles = stored->triangles;
        }
        if (engine::MeshFilter* filter = playbackMeshFilter.Get())
            filter->SetSharedMesh(playbackMesh.get());
    }
    if (MultiRecordedStageTimePhysicsData* recording = physicsRecordingData.Get())
    {
        // A duration of 0 is taken as not yet worked out.
        if (recording->duration == 0.0f)
            recording->UpdateDuration();
    }
}

void StageTimeClothPhysics::EnableColliders(engine::Collider* collider)
{
    if (!collider || collider->GetGameObject()->GetActiveInHierarchy())
        return;
    // Only the direct parent is switched on; an inactive object higher up still keeps the collider
    // inactive.
    if (engine::Transform* parent = collider->GetTransform()->GetParent())
        parent->GetGameObject()->SetActive(true);
    collider->GetGameObject()->SetActive(true);
}

void StageTimeClothPhysics::OnEnable()
{
    // This overwrites any start time set before enabling, so callers of SetStartTime must run
    // afterwards or clear setStartTimeOnEnable.
    if (state == State::Playback && setStartTimeOnEnable)
        startTime = TimeTypeUtils::GetTime(timeType);
}

void StageTimeClothPhysics::Update()
{
    MultiRecordedStageTimePhysicsData* recording = physicsRecordingData.Get();
    if (state != State::Playback || !recording)
        return;
    float elapsed = TimeTypeUtils::GetTime(timeType) - startTime;
    if (useCustomPlaybackCurve)
        elapsed = playbackCurve.Evaluate(elapsed);
    const float clamped = recording->GetClampedTime(elapsed * speed);
    // The comparison is with the last written time, not the last frame's, so small steps add up:
    // with a sensitivity of 0.001 and 1.2000 written, 1.2006 is skipped but 1.2012 is written. The
    // initial lowest float lets the first frame through.
    if (MathUtils::Almost(clamped, prevSecondsPast, playbackDeltaSensitivity))
        return;
    prevSecondsPast = clamped;
    const size_t count = recording->transformHistories.size();
    // The rest normals are read only when the pose list count changes, so a later change to the
    // rest mesh goes unnoticed while the count stays the same.
    if (positions.size() != count)
    {
        positions.assign(count, engine::Vector3(0.0f));
        calculatedNormals.assign(count, engine::Vector3(0.0f));
        const engine::SkinnedMeshRenderer* renderer = meshToRecord.Get();
        const engine::Mesh* rest = renderer ? renderer->sharedMesh.Get() : nullptr;
        baseNormals = rest ? rest->normals : std::vector<engine::Vector3>();
    }
    if (recording->HasData())
    {
        for (size_t i = 0; i < positions.size(); ++i)
        {
            const int index = static_cast<int>(i);
            // A vertex without poses keeps its cached values, which start as zero vectors.
            if (!recording->HasData(index))
                continue;
            const QuantTx pose = recording->CalculateAtTime(index, clamped);
            positions[i] = pose.pos;
            // A vertex the rest mesh lacks has no rest normal to turn.
            const engine::Vector3 rest = i < baseNormals.size() ? baseNormals[i] : engine::Vector3(0.0f);
            calculatedNormals[i] = pose.rot * rest;
        }
    }
    // The stored triangles index these vertices, so a recording of another size, say 400 pose
    // lists for 401 vertices, leaves the mesh untouched.
    if (playbackMeshFilter.Get() && static_cast<int>(count) == playbackMesh->GetVertexCount())
    {
        playbackMesh->vertices = positions;
        playbackMesh->normals = calculatedNormals;
        playbackMesh->RecalculateBounds();
    }
}

}  // namespace holms
