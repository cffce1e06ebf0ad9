#pragma once

#include <cstdint>
#include <optional>

#include "characters/wisps/TrailData.h"
#include "characters/wisps/TrailRecorder.h"
#include "characters/wisps/WispData.h"
#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace holms
{
/// Authoring tool: records a new wisp trail by mouse (hold the left button and draw at 10 m in front
/// of the camera), plays it back in a loop, and saves it into `saveDataTo` on Space or keypad Enter.
class WispCreator : public engine::Behaviour
{
public:
    enum State : int32_t
    {
        Idle = 0,
        Recording = 1,
        Playing = 2,
    };

    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("camera", camera);
        v("trailBlueprint", trailBlueprint);
        v("saveDataTo", saveDataTo);
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Blueprint> trailBlueprint;
    std::optional<TrailRecorder> recorder;
    engine::Ref<WispSavedData> saveDataTo;
    float playTime = 0.0f;
    engine::Ref<engine::GameObject> wisp;
    TrailData data;
    int32_t state = Idle;

    /// Metres in front of the camera that drawing happens at.
    static constexpr float kDrawDepth = 10.0f;
    /// Real seconds between the end of a playback and the next.
    static constexpr float kReplayDelay = 2.0f;

private:
    void StartRecording();
    void StartPlayback();
    void DestroyWisp();
    engine::GameObject* NewWisp() const;
    /// The world point under the mouse at the drawing depth; the camera's own point without a camera.
    engine::Vector3 MouseWorldPoint() const;

    bool replayPending = false;
};

}  // namespace holms
