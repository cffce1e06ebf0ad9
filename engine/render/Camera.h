#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// A camera as the game sees it headless: its projection settings, read and written by game code. Its
/// placement is its object's transform.
class Camera : public Behaviour
{
public:
    /// The first enabled camera on an active object tagged "MainCamera", in the order of
    /// `GameObject::FindGameObjectsWithTag`; null when there is none.
    static Camera* GetMain();

    template <class V>
    void Fields(V& v)
    {
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
    }

    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Vertical, in degrees, when perspective.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw in increasing depth order.
    float depth = 0.0f;
};

}  // namespace engine
