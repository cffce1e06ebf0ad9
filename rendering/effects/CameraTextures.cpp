/*
 * Produces textures from cameras for other materials to read, and places one camera for
 * depth-of-field sampling. The snapshot component owns a screen-sized texture that its camera
 * draws into; the renderer component fetches it again every frame, because a size change replaces
 * it. The depth component borrows a pooled texture before its camera culls and returns it after
 * that camera has rendered, while the capture component holds its pooled texture until the next
 * capture or its own destruction. In both, the member pointer is non-null just as long as a
 * texture is on loan, which is what keeps it from being returned twice.
 */
#include "rendering/effects/CameraTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/text/Format.h"

namespace holms
{
// The main camera is looked up when the reference is empty and then kept; callers handle null by
// using the screen size.
engine::Camera* SnapshotCameraTexture::MainCamera()
{
    if (!_mainCamera)
        _mainCamera.Reset(engine::Camera::GetMain());
    return _mainCamera.Get();
}

void SnapshotCameraTexture::Start()
{
    // The camera must be known before `CreateRenderTexture`, which sets the new texture as its
    // target.
    if (!snapshotCamera)
        snapshotCamera.Reset(GetComponent<engine::Camera>());
    if (engine::Camera* camera = snapshotCamera.Get())
    {
        const engine::Color& back = camera->backgroundColor;
        // Alpha counts too: opaque black gives 0 + 1 > 0 and is replaced, while a background with
        // all four channels at 0 is left alone.
        if (camera->clearFlags == engine::CameraClearFlags::SolidColor &&
            std::max({back.r, back.g, back.b}) + back.a > 0.0f)
        {
            camera->backgroundColor = engine::Color::Clear();
            engine::LogMessage(engine::Format("Blacked out camera[{0}]", GetName()), this);
        }
    }
    CreateRenderTexture();
    if (engine::Camera* camera = snapshotCamera.Get())
        camera->farClipPlane = SNAPSHOT_FAR_CLIP;
}

void SnapshotCameraTexture::Update()
{
    const engine::Camera* main = MainCamera();
    const int width = main ? main->GetPixelWidth() : engine::Screen::GetWidth();
    const int height = main ? main->GetPixelHeight() : engine::Screen::GetHeight();
    // The size is taken from the same source as in `CreateRenderTexture`; if the two differed, the
    // texture would be remade every frame.
    if (!renderTexture || renderTexture->GetWidth() != width || renderTexture->GetHeight() != height)
        CreateRenderTexture();
}

void SnapshotCameraTexture::OnDestroy()
{
    Cleanup();
    SingletonBehaviour<SnapshotCameraTexture>::OnDestroy();
}

// The texture stays owned by this component and is destroyed when the size changes, so callers
// should ask again rather than keep the pointer.
engine::RenderTexture* SnapshotCameraTexture::GetTexture()
{
    if (!renderTexture)
        CreateRenderTexture();
    return renderTexture.get();
}

void SnapshotCameraTexture::CreateRenderTexture()
{
    Cleanup();
    const engine::Camera* main = MainCamera();
    const int width = main ? main->GetPixelWidth() : engine::Screen::GetWidth();
    const int height = main ? main->GetPixelHeight() : engine::Screen::GetHeight();
    renderTexture =
        std::make_unique<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32);
    renderTexture->SetName("SnapshotCameraTexture");
    const int samples = engine::QualitySettings::GetAntiAliasing();
    // The quality setting uses 0 for no anti-aliasing, whereas the texture counts samples per
    // pixel: 0 becomes 1, and 4 stays 4.
    renderTexture->antiAliasing = samples == 0 ? 1 : samples;
    renderTexture->Create();
    if (engine::Camera* camera = snapshotCamera.Get())
        camera->targetTexture = renderTexture.get();
}

// The camera is detached before the texture is destroyed, so that it is not left with a target
// that no longer exists. Calling this with nothing to clean up does no harm, as
// `CreateRenderTexture` does on its first run.
void SnapshotCameraTexture::Cleanup()
{
    if (engine::Camera* camera = snapshotCamera.Get())
    {
        // A target the camera was given elsewhere is only detached: the snapshot texture is this
        // component's own, released below.
        if (camera->targetTexture)
            camera->targetTexture = nullptr;
    }
    if (renderTexture)
    {
        renderTexture->Release();
        renderTexture.reset();
    }
}

void SnapshotCameraTextureRenderer::Start()
{
    // Linking runs before the image is looked up, so an image found on this object gets its
    // texture at the first `Update`.
    LinkRawImage();
    if (!rawImage)
        rawImage.Reset(GetComponent<engine::RawImage>());
}

void SnapshotCameraTextureRenderer::Update()
{
    LinkRawImage();
}

void SnapshotCameraTextureRenderer::LinkRawImage()
{
    // Without a snapshot component the last reference is kept and linked again below.
    if (SnapshotCameraTexture* snapshot = SnapshotCameraTexture::instance())
        renderTexture.Reset(snapshot->GetTexture());
    if (engine::RawImage* image = rawImage.Get())
    {
        image->texture = renderTexture;
        image->color = tint;
        if (engine::Material* material = image->material.Get())
            material->SetTexture(engine::Shader::PropertyToID("_MainTex"), renderTexture.Get());
    }
    if (!rendererMaterialProps)
        rendererMaterialProps.Reset(GetComponent<RendererMaterialProperties>());
    if (RendererMaterialProperties* props = rendererMaterialProps.Get())
    {
        props->Set(MaterialBlockProperty(textureName, renderTexture.Get()));
        props->Set(MaterialBlockProperty(colourName, tint));
        props->UpdateProperties();
    }
}

// Takes the texture off the image and its material but does not release it, since it belongs to
// `SnapshotCameraTexture`.
void SnapshotCameraTextureRenderer::OnDestroy()
{
    if (engine::RawImage* image = rawImage.Get())
    {
        image->texture = nullptr;
        if (engine::Material* material = image->material.Get())
            material->SetTexture(engine::Shader::PropertyToID("_MainTex"), nullptr);
    }
    renderTexture.Reset();
}

void RenderDepthOnScreen::Start()
{
    engine::LogMessage(
        engine::Format("renderTexture: {0}", renderTexture ? renderTexture->GetName() : std::string("null")),
        this);
    // When the depth format or the shader is unavailable the component switches itself off, and
    // both camera callbacks then return at their first test.
    if (engine::RenderTexture::SupportsRenderTextureFormat(engine::RenderTextureFormat::Depth) &&
        !depthShader.empty() && engine::Shader::IsSupported(depthShader))
        engine::LogMessage("Successfully started", this);
    else
        SetEnabled(false);
}

void RenderDepthOnScreen::OnPreCull(engine::Camera& camera)
{
    if (!IsActiveAndEnabled())
        return;
    // A texture still held here was not returned by `OnPostRender`; it goes back before the
    // pointer is overwritten, or it would be lost to the pool.
    if (renderTexture)
        engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = engine::RenderTexture::GetTemporary(camera.GetPixelWidth(), camera.GetPixelHeight(), 24,
                                                        engine::RenderTextureFormat::Depth);
    if (!shaderCamera)
    {
        engine::GameObject* object = engine::GameObject::Create("ShaderCamera");
        // The helper camera is disabled so that it draws just when `RenderWithShader` is called
        // below.
        object->AddComponent<engine::Camera>()->SetEnabled(false);
        shaderCamera.Reset(object);
    }
    engine::Camera* depthCamera = shaderCamera->GetComponent<engine::Camera>();
    if (!depthCamera)
        return;
    // Pose, projection and viewport are copied each time, so that a depth texel lines up with the
    // same pixel of the calling camera.
    depthCamera->GetTransform()->SetPositionAndRotation(camera.GetTransform()->GetPosition(),
                                                        camera.GetTransform()->GetRotation());
    depthCamera->orthographic = camera.orthographic;
    depthCamera->orthographicSize = camera.orthographicSize;
    depthCamera->fieldOfView = camera.fieldOfView;
    depthCamera->nearClipPlane = camera.nearClipPlane;
    depthCamera->farClipPlane = camera.farClipPlane;
    depthCamera->rect = camera.rect;
    depthCamera->backgroundColor = engine::Color::White();
    depthCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The mask has one bit per layer: 1 is bit 0, so layer 0 alone is drawn.
    depthCamera->cullingMask = 1;
    depthCamera->depth = -2.0f;
    depthCamera->targetTexture = renderTexture;
    depthCamera->RenderWithShader(depthShader, "RenderType");
    // The global points at a pooled texture that `OnPostRender` gives back, so its contents are
    // meant for this camera's own rendering.
    engine::Shader::SetGlobalTexture("_GlobalDepthTexture", renderTexture);
    engine::Shader::SetGlobalVector(
        "_GlobalDepthTextureSize",
        engine::Vector4(static_cast<float>(renderTexture->GetWidth()),
                        static_cast<float>(renderTexture->GetHeight()), 0.0f, 0.0f));
}

void RenderDepthOnScreen::OnPostRender(engine::Camera& /*camera*/)
{
    if (!IsActiveAndEnabled() || !renderTexture)
        return;
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    // Cleared so that neither the next `OnPreCull` nor `OnDisable` returns the same texture again.
    renderTexture = nullptr;
}

void RenderDepthOnScreen::OnDisable()
{
    if (engine::GameObject* object = shaderCamera.Get())
        engine::Object::DestroyImmediate(object);
    // With the reference empty, the next `OnPreCull` after enabling builds a new helper camera.
    shaderCamera.Reset();
    engine::LogMessage(engine::Format("Depth texture released: {0}",
                                      renderTexture ? renderTexture->GetName() : std::string("none")),
                       this);
    // Needed when the component is disabled between the two callbacks, because `OnPostRender` does
    // nothing while disabled.
    if (renderTexture)
        engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
}

void DepthTexture::Start()
{
    // This is a plain assignment, so it replaces whatever depth mode the camera had before.
    if (engine::Camera* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = engine::DepthTextureDepth;
}

void ShaderTextureFromCamera::Awake()
{
    // Worked out once from `format`; changing the format later does not change the depth bits
    // requested.
    depthBuffer = format == engine::RenderTextureFormat::Depth ? 24 : 0;
}

void ShaderTextureFromCamera::OnRenderImage(engine::Camera& /*camera*/, engine::RenderTexture& source,
                                            engine::RenderTexture& destination)
{
    if (!effectOn)
    {
        // The image is passed on unchanged, so the destination is filled while the effect is off.
        engine::Graphics::Blit(&source, &destination);
        return;
    }
    // Shaders read the capture later in the frame: the last one goes back to the pool only when the
    // next replaces it.
    engine::RenderTexture* previous = renderTex;
    // Values below 1 count as 1, which rules out division by zero; 4 turns a 1920 × 1080 screen
    // into a 480 × 270 capture.
    const int divide = std::max(textureDivideBy, 1);
    renderTex = engine::RenderTexture::GetTemporary(
        engine::Screen::GetWidth() / divide, engine::Screen::GetHeight() / divide, depthBuffer, format);
    engine::Graphics::Blit(&source, renderTex, shaderMat.Get());
    engine::Shader::SetGlobalTexture(textureName, renderTex);
    // Returned after the global has moved to the new texture, so the global does not name one that
    // is back in the pool.
    if (previous)
        engine::RenderTexture::ReleaseTemporary(previous);
}

void ShaderTextureFromCamera::OnDestroy()
{
    if (renderTex)
        engine::RenderTexture::ReleaseTemporary(renderTex);
    renderTex = nullptr;
}

void DOFCamera::Update()
{
    const engine::Camera* source = srcCamera.Get();
    if (!source)
        return;
    const engine::Transform* from = source->GetTransform();
    // `alpha` is in whole turns: 0.25 gives a quarter circle, so a radius of 4 puts the offset at
    // about (0, 4, 0), straight above the source camera.
    const float angle = 2.0f * engine::Mathf::PI * alpha;
    const engine::Vector3 offset(sampleRadius * std::cos(angle), sampleRadius * std::sin(angle), 0.0f);
    // The focal point does not depend on `alpha`, so views from all around the circle agree there
    // and drift apart nearer or farther away, which blurs those depths when the views are
    // averaged.
    tpos = from->GetPosition() + from->GetForward() * focalDistance;
    engine::Transform* transform = GetTransform();
    transform->SetPosition(from->TransformPoint(offset));
    // Aiming comes after the move because the direction depends on the new position.
    transform->LookAt(tpos);
}

}  // namespace holms
