#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "ui/localisation/LocalisedString.h"

namespace holms
{
class CameraMain;

/// The photo camera: while enabled it copies the game camera every late update (field of view,
/// placement, its own aspect and optional field of view) into its render texture; `SaveImage` writes
/// that image as JPEG data into the pictures folder and shares it two seconds later.
class CaptureShareCamera : public engine::Behaviour
{
public:
    enum class OverrideAspectRatio : int32_t
    {
        ScreenAspect = 0,
        TextureAspect = 1,
        Custom = 2,
    };

    /// Makes its own render texture when none is set.
    void Awake() override;
    /// Copies the game camera once and renders at once.
    void OnEnable() override;
    void LateUpdate() override;

    /// Captures the render texture, writes it as "{0}/Photo_{1}.png" (folder, local time as
    /// "yyyyMMddHHmm") and shares it two seconds later. Nothing without a pictures folder.
    void SaveImage();
    /// The photo's file name for a moment: "Photo_yyyyMMddHHmm.png" in the folder.
    static std::string PhotoPath(const std::string& folder, const std::string& stamp);
    /// The path of the last photo written; empty before any.
    const std::string& GetLastSavedPath() const { return lastSavedPath; }

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam);
        v("renderTexture", renderTexture);
        v("textureWidth", textureWidth);
        v("textureHeight", textureHeight);
        v("type", type);
        v("customAspect", customAspect);
        v("overrideFOV", overrideFOV);
        v("fov", fov);
        v("mainCamera", mainCamera);
        v("DoCapture", DoCapture);
        v("shareTitle", shareTitle);
        v("shareMessage", shareMessage);
        v("shareURL", shareURL);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("textureWidth", textureWidth, 0, kMaxTextureSize);
        bounds("textureHeight", textureHeight, 0, kMaxTextureSize);
    }
    static constexpr int32_t kMaxTextureSize = 8192;

    static constexpr const char* kPhotoFilePattern = "{0}/Photo_{1}.png";
    /// Seconds from writing the photo to sharing it.
    static constexpr float kShareDelay = 2.0f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RenderTexture> renderTexture;
    /// The size of the render texture it makes when none is set.
    int32_t textureWidth = 320;
    int32_t textureHeight = 180;
    OverrideAspectRatio type = OverrideAspectRatio::ScreenAspect;
    engine::Vector2 customAspect{16.0f, 9.0f};
    bool overrideFOV = false;
    /// Degrees; the touch zoom writes it.
    float fov = 30.0f;
    /// Found when first needed when unset.
    engine::Ref<CameraMain> mainCamera;
    /// A capture asked for, served at the next late update.
    bool DoCapture = false;
    LocalisedString shareTitle;
    LocalisedString shareMessage;
    /// Handed to the share; no platform here uses it.
    std::string shareURL;

private:
    void CopyGameCamera();

    std::unique_ptr<engine::RenderTexture> ownTexture;
    std::string lastSavedPath;
};
ENUM_NAMES(CaptureShareCamera::OverrideAspectRatio, ScreenAspect, TextureAspect, Custom)

}  // namespace holms
