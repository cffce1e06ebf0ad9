#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "rendering/materials/RendererMaterialProperties.h"

// Camera components that turn what a camera sees into textures for other materials.

namespace holms
{
/// The snapshot camera's picture as a screen-sized texture, remade whenever the screen size changes.
class SnapshotCameraTexture : public SingletonBehaviour<SnapshotCameraTexture>
{
public:
    static inline float SNAPSHOT_FAR_CLIP = 30.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The texture, made first when there is none.
    engine::RenderTexture* GetTexture();
    void CreateRenderTexture();
    void Cleanup();

    template <class V>
    void Fields(V& v)
    {
        v("snapshotCamera", snapshotCamera);
    }

    engine::Ref<engine::Camera> snapshotCamera;
    engine::Ref<engine::Camera> _mainCamera;

private:
    engine::Camera* MainCamera();
    std::unique_ptr<engine::RenderTexture> renderTexture;
};

/// Shows the snapshot texture on a raw image and through its object's material properties.
class SnapshotCameraTextureRenderer : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LinkRawImage();
    engine::Texture* RenderTexture() const { return renderTexture.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("tint", tint);
        v("rendererMaterialProps", rendererMaterialProps);
        v("textureName", textureName);
        v("colourName", colourName);
        v("rawImage", rawImage);
    }

    engine::Ref<engine::Texture> renderTexture;
    engine::Color tint = engine::Color::White();
    engine::Ref<RendererMaterialProperties> rendererMaterialProps;
    std::string textureName = "_MainTex";
    std::string colourName = "_Color";
    engine::Ref<engine::RawImage> rawImage;
};

/// Renders a depth pass of the first layer with a replacement shader into a global texture, every frame
/// before its camera culls.
class RenderDepthOnScreen : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    void Start() override;
    void OnDisable() override;
    void OnPreCull(engine::Camera& camera) override;
    void OnPostRender(engine::Camera& camera) override;

    template <class V>
    void Fields(V& v)
    {
        v("depthShader", depthShader);
    }

    /// The replacement shader's name.
    std::string depthShader;
    engine::RenderTexture* renderTexture = nullptr;
    engine::Ref<engine::GameObject> shaderCamera;
};

/// Switches its camera's depth texture on.
class DepthTexture : public engine::Behaviour
{
public:
    void Start() override;
};

/// Captures its camera's image, scaled down, into a global texture while `effectOn`.
class ShaderTextureFromCamera : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    void Awake() override;
    void OnDestroy() override;
    bool HasImageStage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::RenderTexture& source,
                       engine::RenderTexture& destination) override;

    template <class V>
    void Fields(V& v)
    {
        v("textureName", textureName);
        v("shaderMat", shaderMat);
        v("textureDivideBy", textureDivideBy);
        v("format", format);
        v("effectOn", effectOn);
    }

    std::string textureName = "_DepthRenderMask";
    engine::Ref<engine::Material> shaderMat;
    engine::RenderTexture* renderTex = nullptr;
    int textureDivideBy = 1;
    engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32;
    bool effectOn = false;
    int depthBuffer = 0;
};

/// Places its camera on a circle around another camera's axis, aimed at the focal point ahead of it.
class DOFCamera : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("srcCamera", srcCamera);
        v("sampleRadius", sampleRadius);
        v("alpha", alpha);
        v("focalDistance", focalDistance);
    }

    engine::Ref<engine::Camera> srcCamera;
    float sampleRadius = 4.0f;
    /// Turns around the circle.
    float alpha = 0.0f;
    float focalDistance = 8.0f;
    engine::Vector3 tpos{0.0f};
};

}  // namespace holms
