#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

#include <vector>

#include "flow/constellation/HolmConstellation.h"

namespace engine
{
class Controller;
}

namespace holms
{
class AssetBundleSceneReference;
class HolmData;

/// Shows the system cursor while the mouse is in use and hides it after a while without movement, or
/// as soon as another controller takes over. The state-machine package's overlay would otherwise drive
/// the cursor itself, so its switch is cleared when this is created and again after every scene load
/// and every new level (each may bring an overlay of its own).
class HideInactiveMouseCursor : public engine::Behaviour
{
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool CursorVisible() const { return _cursorVisible; }
    /// A new value is stored and given to the system cursor.
    void CursorVisible(bool value);
    bool controllerIsMouse() const { return _controllerIsMouse; }

    template <class V>
    void Fields(V& v)
    {
        v("hideAfterInactivitySeconds", hideAfterInactivitySeconds);
        v("moveSensitivity", moveSensitivity);
    }

    float hideAfterInactivitySeconds = 5.0f;
    /// Screen pixels.
    float moveSensitivity = 0.1f;
    /// The last measured mouse movement.
    float DELTA = 0.0f;
    engine::Vector2 lastMousePos{0.0f, 0.0f};
    float inactiveTimer = 0.0f;

    /// Clears the cursor-control switch of the state-machine overlay in the open scenes.
    static void PreventFsmFromControllingMouse();

private:
    void OnLastActiveControllerChanged(engine::Controller* controller);
    void OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes);
    void OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState state);

    bool _cursorVisible = true;
    bool _controllerIsMouse = false;
    bool subscribed = false;
};

}  // namespace holms
