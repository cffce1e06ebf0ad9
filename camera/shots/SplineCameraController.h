#pragma once

#include <string>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/shots/CameraShot.h"
#include "camera/shots/ICameraShotProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Texture.h"
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
class SplineMarker;
class SplineObject;

/// A shot that takes over while a character (or any spline object) is within a stretch of spline,
/// weighted by how far into the stretch it is.
class SplineCameraController : public engine::Behaviour, public ICameraShotProvider
{
public:
    void OnEnable() override;
    void OnDisable() override;

    CameraPriorityLayer priority() const override { return _priority; }
    bool GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight) override;
    std::string name() const override;

    bool isActivated() const { return GetEnabled(); }
    void isActivated(bool value) { SetEnabled(value); }

    template <class V>
    void Fields(V& v)
    {
        v("icon", icon);
        v("area", area);
        v("_priority", _priority);
        v("shotInfo", shotInfo);
        v("trackCharacter", trackCharacter);
        v("trackSplineObject", trackSplineObject);
        v("weightMultiplier", weightMultiplier);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

    /// A marker for the level editor.
    engine::Ref<engine::Texture> icon;
    engine::Ref<SplineMarker> area;
    CameraPriorityLayer _priority = CameraPriorityLayer::Holm;
    CameraShot shotInfo;
    CharacterIdentifier trackCharacter = CharacterIdentifier::Unknown;
    /// Filled from `trackCharacter` when not set.
    engine::Ref<SplineObject> trackSplineObject;
    float weightMultiplier = 1.0f;
};

}  // namespace holms
