#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/editor/IEditModeBehaviour.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"

namespace engine
{
class Cloth;
class Collider;
class Mesh;
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace engine

namespace holms
{
class MeshData;

/// Plays a recorded cloth (a flag, a sail) by a clock: the live cloth is hidden and a plain mesh shown,
/// whose vertices and normals are written from the recording every frame in which the physics time
/// moved. Pose list i of the recording is vertex i: its position is the vertex position (in the playback
/// mesh's space) and its rotation turns the vertex's rest normal.
class StageTimeClothPhysics : public engine::Behaviour,
                              public IConfigurableStartTime,
                              public IEditModeBehaviour
{
public:
    enum class State
    {
        Playback = 0,
        Recording = 1,
    };

    StageTimeClothPhysics();
    ~StageTimeClothPhysics() override;

    void Start() override { Initialise(); }
    void OnEnable() override;
    void Update() override;

    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// Finds the cloth, shows the live cloth or the playback mesh by state, and makes the playback mesh
    /// (once) from `playbackMeshData`.
    void Initialise();
    /// Activates a switched-off collider's parent object and then its own object.
    static void EnableColliders(engine::Collider* collider);
    /// Nothing: the game never records cloth.
    void CheckToEnableRecordingMode() {}

    /// The mesh written every update; none before initialisation. Owned by this component.
    engine::Mesh* GetPlaybackMesh() const { return playbackMesh.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("timeType", timeType);
        v("startTime", startTime);
        v("state", state);
        v("physicsRecordingData", physicsRecordingData);
        v("speed", speed);
        v("setStartTimeOnEnable", setStartTimeOnEnable);
        v("useCustomPlaybackCurve", useCustomPlaybackCurve);
        v("playbackCurve", playbackCurve);
        v("meshToRecord", meshToRecord);
        v("clothToRecord", clothToRecord);
        v("playbackMeshFilter", playbackMeshFilter);
        v("playbackDeltaSensitivity", playbackDeltaSensitivity);
        v("playbackMeshData", playbackMeshData);
    }

    TimeType timeType = TimeType::StageTime;
    float startTime = 0.0f;
    State state = State::Playback;
    engine::Ref<MultiRecordedStageTimePhysicsData> physicsRecordingData;
    float speed = 1.0f;
    bool setStartTimeOnEnable = true;
    bool useCustomPlaybackCurve = false;
    engine::AnimationCurve playbackCurve = AnimationCurveUtils::Linear();
    /// The live cloth's renderer; its shared mesh gives the rest normals.
    engine::Ref<engine::SkinnedMeshRenderer> meshToRecord;
    engine::Ref<engine::Cloth> clothToRecord;
    engine::Ref<engine::MeshFilter> playbackMeshFilter;
    /// Physics time last written into the mesh.
    float prevSecondsPast = std::numeric_limits<float>::lowest();
    /// Physics seconds: a change this small does not rewrite the mesh.
    float playbackDeltaSensitivity = 0.001f;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> calculatedNormals;
    std::vector<engine::Vector3> baseNormals;
    engine::Ref<MeshData> playbackMeshData;

private:
    std::unique_ptr<engine::Mesh> playbackMesh;
};

ENUM_NAMES(StageTimeClothPhysics::State, Playback, Recording)

}  // namespace holms
