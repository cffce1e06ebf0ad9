/*
 * Hands world-space lighting values to shaders, mostly as global properties, so that materials
 * need no link to the components. The fog box, the shadow projector and the foliage component
 * publish in Update; the sky fade writes only when its alpha moves, and the plane component writes
 * once, to a single material. They work independently, except that a departing fog box raises an
 * event through which the replacement texture takes over its global. Start or Awake gathers the
 * camera or material that the later steps use.
 */
#include "rendering/lighting/SceneGlobals.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/math/Mathf.h"
#include "engine/math/MatrixMath.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
namespace
{
/// Sky copies whose fade has gone but which the scene still draws; kept until the world is reset.
std::vector<std::shared_ptr<engine::Material>>& RetainedSkies()
{
    // The list is allocated once and not deleted, so the pointer held by the reset hook stays
    // valid. A reset empties the list and so drops its hold on the skies.
    static auto* skies = []
    {
        auto* created = new std::vector<std::shared_ptr<engine::Material>>();
        engine::Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *skies;
}
}  // namespace

int32_t FogStencilBox::FOG_LAYER_MASK()
{
    // A missing layer gives an empty mask instead of a shift by a negative number. Layer 8 gives 1
    // << 8 = 256; the unsigned shift also covers layer 31.
    const int layer = engine::LayerMask::NameToLayer("FogMask");
    return layer < 0 ? 0 : static_cast<int32_t>(1u << layer);
}

void FogStencilBox::Awake()
{
    if (!cam)
        cam.Reset(GetComponent<engine::Camera>());
    if (engine::Camera* camera = cam.Get())
        camera->backgroundColor = engine::Color::Clear();
}

void FogStencilBox::Update()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    // These camera settings are put back every frame, so changes made to them elsewhere do not
    // last. The square aspect lets one orthographicSize serve for both horizontal axes in
    // invFogSize below.
    camera->SetAspect(1.0f);
    camera->targetTexture = texture;
    camera->cullingMask = FOG_LAYER_MASK();
    camera->depth = -20.0f;
    engine::Transform* transform = GetTransform();
    // The rotation must be set before the centre is worked out, since GetForward has to point down
    // by then.
    transform->SetRotation(engine::QuaternionFromEuler(engine::Vector3(90.0f, 0.0f, 0.0f)));
    // Half the far distance along the view: from a height of 18 with a far plane of 20, the centre
    // lies at 18 - 10 = 8.
    const engine::Vector3 centre =
        transform->GetPosition() + transform->GetForward() * camera->farClipPlane * 0.5f;
    // orthographicSize is half the view's height, so a size of 18 gives 0.5 / 18 = 1/36, the
    // inverse of the full 36 units. The middle value is 0.5 / (20 - 0) = 0.025 with the planes
    // from Initialise. The size must not be zero, nor the two planes equal.
    invFogSize = engine::Vector3(0.5f / camera->orthographicSize,
                                 0.5f / (camera->farClipPlane - camera->nearClipPlane),
                                 0.5f / camera->orthographicSize);
    engine::Shader::SetGlobalTexture("QZX_FogTexture", texture.Get());
    engine::Shader::SetGlobalVector("QZX_FogCenter", engine::Vector4(centre, 0.0f));
    engine::Shader::SetGlobalVector("QZX_InverseFogSize", engine::Vector4(invFogSize, 0.0f));
}

void FogStencilBox::OnDestroy()
{
    OnFogCameraWentAway.Raise("QZX_FogTexture");
}

FogStencilBox* FogStencilBox::Initialise()
{
    // An existing box is returned as it stands; its camera is not set up again.
    if (FogStencilBox* existing = engine::FindObjectOfType<FogStencilBox>())
        return existing;
    engine::GameObject* object = engine::GameObject::Create("FogStencilCamera");
    // The object stays inactive while it is built and is switched on only when the camera is
    // configured, assigned and parented.
    object->SetActive(false);
    auto* box = object->AddComponent<FogStencilBox>();
    object->GetTransform()->SetPosition(engine::Vector3(0.0f, 18.0f, 0.0f));
    engine::Camera* camera = object->GetOrAddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 18.0f;
    camera->nearClipPlane = 0.0f;
    camera->farClipPlane = 20.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::Clear();
    camera->useOcclusionCulling = false;
    box->cam.Reset(camera);
    // The position set above is kept as a local one, which puts the box 18 units above its parent
    // and not above the world's origin.
    object->GetTransform()->SetParent(SceneObjectUtils::FindOrCreateHeirarchy("Environment"), false);
    object->SetActive(true);
    return box;
}

void FogBugFixerUpperer::Start()
{
    // The callback holds its own copy of the reference, taken now, so changing textureToReplaceFog
    // later does not alter the replacement.
    wentAway = FogStencilBox::OnFogCameraWentAway.Subscribe(
        [texture = textureToReplaceFog](std::string name)
        { engine::Shader::SetGlobalTexture(name, texture.Get()); });
}

void SkyboxFade::Start()
{
    // The fade works on a copy, so that blending does not write into the scene's original sky
    // material.
    const engine::Material* sky = engine::RenderSettings::Get().skybox.Get();
    currentSky = sky ? std::shared_ptr<engine::Material>(engine::Material::CopyOf(*sky))
                     : std::make_shared<engine::Material>("Skybox");
    engine::RenderSettings::SetSkybox(currentSky.get());
    // startSky may now be the very material that Update writes to, so Recalculate has to cache the
    // start values before the first blend.
    if (!startSky)
        startSky.Reset(currentSky.get());
    Recalculate();
}

// Caches both ends of the blend so that Update need not read the materials. A missing material
// leaves its end's earlier values in place.
void SkyboxFade::Recalculate()
{
    const auto id = [](const char* name) { return engine::Shader::PropertyToID(name); };
    if (const engine::Material* start = startSky.Get())
    {
        startTop = start->GetColor(id(TOP_VALUE));
        startBottom = start->GetColor(id(BOTTOM_VALUE));
        startMiddle = start->GetColor(id(MIDDLE_VALUE));
        // The stretch is optional: a start sky without the property keeps the cached value.
        if (start->HasProperty(id(STRETCH_VALUE)))
            startStretch = start->GetFloat(id(STRETCH_VALUE));
        startOffset = start->GetFloat(id(OFFSET_VALUE));
    }
    if (const engine::Material* end = targetSky.Get())
    {
        endTop = end->GetColor(id(TOP_VALUE));
        endBottom = end->GetColor(id(BOTTOM_VALUE));
        endMiddle = end->GetColor(id(MIDDLE_VALUE));
        const engine::Material* start = startSky.Get();
        if (start && start->HasProperty(id(STRETCH_VALUE)))
            endStretch = end->GetFloat(id(STRETCH_VALUE));
        endOffset = end->GetFloat(id(OFFSET_VALUE));
    }
}

void SkyboxFade::Update()
{
    // lastAlpha begins at 0, so nothing is written until alpha leaves 0. New ends cached by
    // Recalculate likewise show only at the next change of alpha.
    if (engine::Mathf::Approximately(alpha, lastAlpha) || !currentSky)
        return;
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    const auto id = [](const char* name) { return engine::Shader::PropertyToID(name); };
    const engine::Color top = engine::Lerp(startTop, endTop, t);
    const engine::Color bottom = engine::Lerp(startBottom, endBottom, t);
    currentSky->SetColor(id(TOP_VALUE), top);
    currentSky->SetColor(id(BOTTOM_VALUE), bottom);
    currentSky->SetColor(id(MIDDLE_VALUE), engine::Lerp(startMiddle, endMiddle, t));
    currentSky->SetFloat(id(STRETCH_VALUE), engine::Mathf::Lerp(startStretch, endStretch, t));
    currentSky->SetFloat(id(OFFSET_VALUE), engine::Mathf::Lerp(startOffset, endOffset, t));
    // Top and bottom also go out as globals, for shaders that do not use the sky material itself.
    engine::Shader::SetGlobalColor("_GlobalSkyTopColor", top);
    engine::Shader::SetGlobalColor("_GlobalSkyBottomColor", bottom);
    // Stores the raw alpha, not the clamped t, to match the test above: an alpha resting at 1.2 is
    // written once as 1 and then skipped.
    lastAlpha = alpha;
}

void SkyboxFade::OnDestroy()
{
    // The copy stays the scene's sky after the fade has gone (the render settings do not own it); only
    // the editor drops it at once.
    if (currentSky && !engine::Application::IsEditor())
        RetainedSkies().push_back(currentSky);
    currentSky.reset();
}

void ShadowProjector::Start()
{
    // Maps clip space to texture space, scaling first and then moving: -1 becomes -0.5 + 0.5 = 0,
    // and 1 becomes 0.5 + 0.5 = 1.
    _offset =
        engine::Matrix4x4Translate(engine::Vector3(0.5f)) * engine::Matrix4x4Scale(engine::Vector3(0.5f));
    _camera.Reset(GetComponent<engine::Camera>());
    if (engine::Camera* camera = _camera.Get())
        camera->SetAspect(1.0f);
}

void ShadowProjector::OnDestroy()
{
    // Between bakes the projector keeps one pooled map, which has to be handed back here.
    if (bakedMap)
        engine::RenderTexture::ReleaseTemporary(bakedMap);
    bakedMap = nullptr;
}

void ShadowProjector::Update()
{
    engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    // Bake publishes its fresh map as _ShadowMap, while a stored map goes out as _GlobalShadowMap.
    // The matrices below are published in both cases.
    if (_realTimeShadow)
        Bake();
    else if (engine::Texture* map = _shadowMap.Get())
        engine::Shader::SetGlobalTexture("_GlobalShadowMap", map);
    const engine::Matrix4x4 view = camera->GetWorldToCameraMatrix();
    // Read from right to left: world to camera, camera to clip, clip to the 0..1 range of the map.
    engine::Shader::SetGlobalMatrix("_ShadowMapMat", _offset * camera->GetProjectionMatrix() * view);
    engine::Shader::SetGlobalMatrix("_ShadowMapMV", view);
    // The far distance is padded by the bias: a far plane of 50 with a bias of 0.2 gives 50.2.
    engine::Shader::SetGlobalVector("_CameraSettings",
                                    engine::Vector4(camera->farClipPlane + _bias, 0.0f, 0.0f, 0.0f));
}

void ShadowProjector::Bake()
{
    engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    // The map is read by the level's shaders later in the frame: the last one goes back to the pool when
    // the next replaces it.
    const int size = static_cast<int>(_size);
    // The enumerator's value is the side in pixels. The new map is taken while the old one is
    // still held, so the pool cannot hand out the same one.
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(size, size, 16);
    Render(*camera, *target);
    // The global is switched before the old map is released, so it does not name a map already
    // back in the pool.
    engine::Shader::SetGlobalTexture("_ShadowMap", target);
    if (bakedMap)
        engine::RenderTexture::ReleaseTemporary(bakedMap);
    bakedMap = target;
}

// Bake and BakeShadow both draw through here. The camera's settings are not restored afterwards:
// it stays disabled and orthographic.
void ShadowProjector::Render(engine::Camera& camera, engine::RenderTexture& renderTexture)
{
    camera.renderingPath = engine::RenderingPath::VertexLit;
    camera.SetEnabled(false);
    camera.orthographic = true;
    camera.targetTexture = &renderTexture;
    camera.SetAspect(1.0f);
    camera.RenderWithShader(_shadowMapShader, "RenderType");
}

void ShadowProjector::BakeShadow(engine::Texture& outputTexture)
{
    engine::Camera* camera = _camera.Get();
    if (!camera)
        return;
    const int width = outputTexture.GetWidth();
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(width, width, 16);
    Render(*camera, *target);
    // Nothing is rasterised here: the read-back gives the output the rendered size, in clear pixels.
    outputTexture.SetPixels(
        width, width, std::vector<engine::Color>(static_cast<size_t>(width) * static_cast<size_t>(width)));
    // From now on Update publishes _shadowMap instead of baking. The output texture is not stored
    // there by this method; that takes the ShadowMap setter.
    _realTimeShadow = false;
    engine::RenderTexture::ReleaseTemporary(target);
}

void FoliageObstacleBending::Update()
{
    // A character without a transform is skipped, so its last published position stands.
    if (const engine::Transform* odile = odileTransform.Get())
        engine::Shader::SetGlobalVector("_obstacleOdile", engine::Vector4(odile->GetPosition(), 0.0f));
    if (const engine::Transform* cassor = cassorTransform.Get())
        engine::Shader::SetGlobalVector("_obstacleCassor", engine::Vector4(cassor->GetPosition(), 0.0f));
    engine::Shader::SetGlobalFloat("_affectDist", affectDist);
    engine::Shader::SetGlobalFloat("_bendAmount", bendAmount);
}

void CustomPlaneValuesToShader::Start()
{
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!targetMaterial && renderer)
        targetMaterial.Reset(engine::Application::IsPlaying() ? renderer->GetMaterial()
                                                              : renderer->GetSharedMaterial());
    engine::Material* material = targetMaterial.Get();
    const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!material || !mesh)
        return;
    // Every run of non-digits separates numbers, so signs and decimal points do too: "1.5" reads
    // as 1 and 5.
    static const std::regex nonDigits("\\D+");
    const std::string& name = mesh->GetName();
    std::vector<int> numbers;
    for (std::sregex_token_iterator piece(name.begin(), name.end(), nonDigits, -1), end; piece != end;
         ++piece)
    {
        const std::string text = piece->str();
        // A name that begins with letters yields an empty first piece. Nine digits reach at most
        // 999999999, which fits an int, so stoi cannot overflow; longer runs are dropped.
        if (text.empty() || text.size() > 9)
            continue;
        numbers.push_back(std::stoi(text));
    }
    // Any other count leaves the material untouched, so a stray digit elsewhere in the mesh's name
    // turns the scaling off.
    if (numbers.size() != 4)
        return;
    const float a = static_cast<float>(numbers[0]);
    const float b = static_cast<float>(numbers[1]);
    const float c = static_cast<float>(numbers[2]);
    const float d = static_cast<float>(numbers[3]);
    // This equals a * a / c, and the next line b * b / d. A mesh named "Plane_2_4_8_12" gives 2 /
    // (8 / 2) = 0.5 and 4 / (12 / 4) = 1.33.
    material->SetFloat(engine::Shader::PropertyToID(u1ScalePropertyInShader), a / (c / a));
    material->SetFloat(engine::Shader::PropertyToID(v1ScalePropertyInShader), b / (d / b));
}

}  // namespace holms
