/*
 * Steps a small state machine from the left mouse button and two keys. While the button is held,
 * the wisp object follows the mouse and the recorder samples it; on release the samples become
 * `data` and a fresh wisp flies along them. One `wisp` handle serves both drawing and playback, so
 * the held object is destroyed before the next one is made.
 */
#include "characters/wisps/WispCreator.h"

#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
void WispCreator::Update()
{
    switch (state)
    {
        case Idle:
            if (engine::Input::GetMouseButton(0))
                StartRecording();
            return;
        case Recording:
            if (engine::Input::GetMouseButton(0))
            {
                // The wisp moves before the key is taken, so the key holds this frame's mouse
                // point.
                if (engine::GameObject* drawn = wisp.Get())
                    drawn->GetTransform()->SetPosition(MouseWorldPoint());
                if (recorder)
                    recorder->AddPoint(engine::Time::GetRealtimeSinceStartup());
                return;
            }
            // The trail has to be copied out before the recorder is reset, as the keys go with it.
            data = recorder ? recorder->GetTrail() : TrailData{};
            recorder.reset();
            DestroyWisp();
            StartPlayback();
            return;
        case Playing:
            if (engine::Input::GetMouseButtonDown(0))
            {
                // `StartRecording` overwrites the handle, so the played wisp must be destroyed
                // first or it would stay in the scene.
                DestroyWisp();
                StartRecording();
                return;
            }
            if (engine::Input::GetKey(engine::KeyCode::Space) ||
                engine::Input::GetKey(engine::KeyCode::KeypadEnter))
            {
                // Without a `saveDataTo` the drawing is not stored, but the tool still returns to
                // idle.
                if (WispSavedData* saved = saveDataTo.Get())
                    saved->trails.push_back(data);
                DestroyWisp();
                state = Idle;
                return;
            }
            playTime += engine::Time::GetDeltaTime();
            if (engine::GameObject* shown = wisp.Get())
                shown->GetTransform()->SetPosition(data.Interpolate(playTime));
            // `playTime` keeps growing during the delay and `Interpolate` holds the last point: a
            // 3 s trail rests there for about 2 s. The flag lets only one restart wait at a time;
            // otherwise each frame past the end would queue another.
            if (playTime > data.duration() && !replayPending)
            {
                replayPending = true;
                engine::Ref<WispCreator> self(this);
                TaskRunner::DoAfterDelay(this, kReplayDelay,
                                         [self]
                                         {
                                             // The creator may be gone by the time the delay ends,
                                             // hence the handle instead of a bare `this`. The
                                             // state is checked too, since a restart during a
                                             // recording would destroy the wisp being drawn.
                                             WispCreator* creator = self.Get();
                                             if (!creator)
                                                 return;
                                             creator->replayPending = false;
                                             if (creator->state == Playing)
                                             {
                                                 creator->DestroyWisp();
                                                 creator->StartPlayback();
                                             }
                                         });
            }
            return;
        default:
            state = Idle;
            return;
    }
}

void WispCreator::StartRecording()
{
    engine::GameObject* drawn = NewWisp();
    wisp.Reset(drawn);
    recorder.emplace(drawn ? drawn->GetTransform() : nullptr);
    state = Recording;
}

void WispCreator::StartPlayback()
{
    playTime = 0.0f;
    wisp.Reset(NewWisp());
    state = Playing;
}

void WispCreator::DestroyWisp()
{
    if (engine::GameObject* shown = wisp.Get())
        engine::Object::Destroy(shown);
    wisp.Reset();
}

engine::GameObject* WispCreator::NewWisp() const
{
    const engine::Blueprint* blueprint = trailBlueprint.Get();
    return blueprint ? engine::Instantiate(blueprint) : nullptr;
}

// The depth is measured along the camera's forward axis, so drawings lie on a flat plane. In a
// 1920 by 1080 view with a 60 degree field of view, a mouse x of 1440 gives nx = 0.5; half the
// height is tan(30°) * 10 = 5.77, half the width 10.26, and the point lies 5.13 to the right of
// the centre. Without a camera the result is this component's own position.
engine::Vector3 WispCreator::MouseWorldPoint() const
{
    const engine::Camera* view = camera.Get();
    if (!view)
        return GetTransform()->GetPosition();
    const engine::Transform* eye = view->GetTransform();
    const engine::Vector2 mouse = engine::Input::GetMousePosition();
    // From pixels to -1..1 across the view, then out along the frustum to the drawing depth.
    const float nx = mouse.x / static_cast<float>(view->GetPixelWidth()) * 2.0f - 1.0f;
    const float ny = mouse.y / static_cast<float>(view->GetPixelHeight()) * 2.0f - 1.0f;
    float halfHeight = view->orthographicSize;
    if (!view->orthographic)
        halfHeight = std::tan(view->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * kDrawDepth;
    const float halfWidth = halfHeight * view->GetAspect();
    return eye->GetPosition() + eye->GetForward() * kDrawDepth + eye->GetRight() * (nx * halfWidth) +
           eye->GetUp() * (ny * halfHeight);
}

}  // namespace holms
