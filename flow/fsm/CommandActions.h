#pragma once

#include <string>

#include "camera/rig/ShakeCameraSettings.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

// One-shot state-machine commands to characters, interactive objects, the light and the camera.

namespace holms
{
/// Stores a character, its controller, the lantern or the lantern controller in a scene-object
/// variable; repeats every frame while `everyFrame`.
class GetQZSceneObject : public engine::FsmStateAction
{
public:
    enum class QZObjectType : int32_t
    {
        Odile = 0,
        OdileController = 1,
        Cassor = 2,
        CassorController = 3,
        Lantern = 4,
        LanternController = 5,
    };

    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("whichObject", whichObject);
        v("goVariable", goVariable);
        v("everyFrame", everyFrame);
    }

    QZObjectType whichObject = QZObjectType::Odile;
    engine::FsmGameObject goVariable;
    bool everyFrame = false;

private:
    void Store();
};
ENUM_NAMES(GetQZSceneObject::QZObjectType, Odile, OdileController, Cassor, CassorController, Lantern,
           LanternController)

/// Points a look-at helper's look-at control at a target transform, for no particular character.
/// Finishes.
class ChangeLookAtTarget : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("lookAtTarget", lookAtTarget);
        v("lookAtHelper", lookAtHelper);
    }

    engine::FsmGameObject lookAtTarget;
    engine::FsmGameObject lookAtHelper;
};

/// Sets the activation signal of an object's activation component; finishes.
class ActivateTargetObject : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("activated", activated);
        v("makeActive", makeActive);
    }

    engine::FsmGameObject activated;
    bool makeActive = true;
};

/// Lights the holder's (or the given) lantern; `onSuccess`, or `onFailure` without a lantern or when
/// it is already lit. Finishes.
class LightLantern : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("lanternHolder", lanternHolder);
        v("lantern", lantern);
        v("bigLight", bigLight);
        v("noEase", noEase);
        v("onSuccess", onSuccess);
        v("onFailure", onFailure);
        v("spawnLightHereBeforeTransfer", spawnLightHereBeforeTransfer);
    }

    engine::FsmOwnerDefault lanternHolder;
    engine::FsmGameObject lantern;
    engine::FsmBool bigLight;
    engine::FsmBool noEase;
    engine::FsmEvent onSuccess;
    engine::FsmEvent onFailure;
    engine::FsmGameObject spawnLightHereBeforeTransfer;
};

/// Sends the glob in a flower's slot into the void at a transform; finishes.
class TransferLightFromFlower : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("flower", flower);
        v("toTransform", toTransform);
    }

    engine::FsmOwnerDefault flower;
    engine::FsmGameObject toTransform;
};

/// Shakes a camera once; finishes.
class ShakeCameraAction : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("camera", camera);
        v("settings", settings);
    }

    engine::FsmOwnerDefault camera;
    ShakeCameraSettings settings;
};

/// Never built in the game: it reports "Unimplemented" and only sends `onFinished` after `duration`
/// seconds. Never finishes.
class LerpToCameraShot : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
        v("powerCurve", powerCurve);
        v("onFinished", onFinished);
    }

    engine::FsmFloat duration;
    engine::FsmAnimationCurve powerCurve;
    engine::FsmEvent onFinished;

private:
    float timer = 0.0f;
};

}  // namespace holms
