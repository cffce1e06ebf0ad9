#pragma once

#include <string>
#include <vector>

#include "camera/aspect/CameraAllowableAspectRatio.h"
#include "camera/shots/CameraShot.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/SingletonDataAsset.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/controllers/FocusCameraSettings.h"

namespace holms
{
class CameraControllerSettings;
class CameraTargetWeight;

/// The game-wide camera settings asset.
class GlobalCameraControllerSettings : public SingletonDataAsset<GlobalCameraControllerSettings>
{
public:
    /// A focus take-over: stage time is held while a focus camera blends in and out. Stage time owns
    /// it, since its controllers carry one.
    using FocusCameraSettings = holms::FocusCameraSettings;

    /// The recipe of one default shot: its settings, the scene object it yaws round and how much the
    /// player character's marker and a marker of its own weigh in its focus.
    class ShotInfo
    {
    public:
        template <class V>
        void Fields(V& v)
        {
            v("shotName", shotName);
            v("settings", settings);
            v("yawTargetName", yawTargetName);
            v("createTrackingWeight", createTrackingWeight);
            v("heroCameraWeight", heroCameraWeight);
        }

        std::string shotName;
        engine::Ref<CameraControllerSettings> settings;
        /// Path of the scene object to yaw round; empty for the world origin.
        std::string yawTargetName;
        /// Path of the scene object that carries the shot's own tracking marker; empty for none.
        std::string createTrackingWeight;
        /// Weight of the player character's marker; below 0 leaves it out.
        float heroCameraWeight = -1.0f;
    };

    /// The portrait limits when the screen is narrower than tall, else the landscape ones.
    const CameraAllowableAspectRatio& allowableAspectRatio() const;
    /// The screen is narrower than tall.
    static bool IsPortrait();
    /// One shot per recipe, in order, built by `SetupShot`; the scene objects they name are found or
    /// created in the loaded scenes.
    std::vector<CameraShot> CreateDefaults() const;
    static CameraShot SetupShot(const ShotInfo& info);
    /// The first camera marker on a character (or beneath it) in the loaded scenes; null when none has
    /// one.
    static CameraTargetWeight* GetDefaultWeight();
    /// The loaded asset's `glitchSettings`; null when the game has no such asset.
    static const AltTimeManager::GlitchTimeBlendingSettings* GlobalGlitchSettings();

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings);
        v("defaultAllowableAspectRatio", defaultAllowableAspectRatio);
        v("portraitAllowableAspectRatio", portraitAllowableAspectRatio);
        v("focusCamera", focusCamera);
        v("mapFocusCamera", mapFocusCamera);
        v("glitchSettings", glitchSettings);
        v("shots", shots);
    }

    /// The game's default camera settings.
    engine::Ref<CameraControllerSettings> settings;
    CameraAllowableAspectRatio defaultAllowableAspectRatio;
    CameraAllowableAspectRatio portraitAllowableAspectRatio;
    /// The focus take-over in levels.
    FocusCameraSettings focusCamera;
    /// The focus take-over on the overworld map.
    FocusCameraSettings mapFocusCamera;
    /// Camera blend timing for entering and leaving glitch time.
    AltTimeManager::GlitchTimeBlendingSettings glitchSettings =
        AltTimeManager::GlitchTimeBlendingSettings::Default();
    /// Recipes of the default shots.
    std::vector<ShotInfo> shots;
};

}  // namespace holms
