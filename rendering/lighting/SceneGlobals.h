#pragma once

#include <memory>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

// Components that publish world-space values for the level's shaders: the fog mask, the sky fade, the
// projected shadow, the characters for bending foliage and per-plane texture scales.

namespace holms
{
/// An orthographic camera looking straight down that renders the fog mask layer into a texture, and the
/// globals that let shaders sample it by world position.
class FogStencilBox : public engine::Behaviour
{
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The scene's fog box, made 18 units above "Environment" when there is none.
    static FogStencilBox* Initialise();
    /// The bit of the layer named "FogMask".
    static int32_t FOG_LAYER_MASK();
    bool showInSceneView() const { return _showInSceneView; }

    template <class V>
    void Fields(V& v)
    {
        v("_showInSceneView", _showInSceneView);
        v("cam", cam);
        v("texture", texture);
    }

    bool _showInSceneView = false;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 invFogSize{0.0f};
    engine::Ref<engine::Texture> texture;

    /// Raised with the global texture's name when a fog box goes.
    static inline engine::Event<std::string> OnFogCameraWentAway;
};

/// Puts a texture in place of the fog mask once the fog camera has gone.
class FogBugFixerUpperer : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("textureToReplaceFog", textureToReplaceFog);
    }

    engine::Ref<engine::Texture> textureToReplaceFog;

private:
    engine::Subscription wentAway;
};

/// Fades the scene's gradient sky from one sky material to another by an animated `alpha`.
class SkyboxFade : public engine::Behaviour
{
public:
    static constexpr const char* TOP_VALUE = "_Top";
    static constexpr const char* BOTTOM_VALUE = "_Bottom";
    static constexpr const char* MIDDLE_VALUE = "_Middle";
    static constexpr const char* STRETCH_VALUE = "_Stretch";
    static constexpr const char* OFFSET_VALUE = "_Offset";

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Recalculate();
    engine::Material* CurrentSky() const { return currentSky.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("startSky", startSky);
        v("targetSky", targetSky);
        v("alpha", alpha);
    }

    engine::Ref<engine::Material> startSky;
    engine::Ref<engine::Material> targetSky;
    float alpha = 0.0f;

private:
    float lastAlpha = 0.0f;
    std::shared_ptr<engine::Material> currentSky;
    engine::Color startTop, startBottom, startMiddle, endTop, endBottom, endMiddle;
    float startStretch = 0.0f, endStretch = 0.0f, startOffset = 0.0f, endOffset = 0.0f;
};

/// Clears its camera's target with the sky, depth included, just before the camera renders.
class ManualSkyboxClear : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    void OnPreRender(engine::Camera& camera) override { camera.ClearWithSkybox(true); }
};

/// A camera that renders a shadow map and publishes it with the matrices that project it onto the level.
class ShadowProjector : public engine::Behaviour
{
public:
    enum class TextureSize : int32_t
    {
        size32 = 32,
        size64 = 64,
        size128 = 128,
        size256 = 256,
        size512 = 512,
        size1024 = 1024,
        size2048 = 2048,
        size4096 = 4096,
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Bake();
    void BakeShadow(engine::Texture& outputTexture);
    void Render(engine::Camera& camera, engine::RenderTexture& renderTexture);
    engine::Texture* ShadowMap() const { return _shadowMap.Get(); }
    void ShadowMap(engine::Texture* value) { _shadowMap = value; }

    template <class V>
    void Fields(V& v)
    {
        v("_shadowMapShader", _shadowMapShader);
        v("_shadowMap", _shadowMap);
        v("_bias", _bias);
        v("_size", _size);
        v("_realTimeShadow", _realTimeShadow);
    }

    /// The replacement shader's name.
    std::string _shadowMapShader;
    engine::Ref<engine::Texture> _shadowMap;
    float _bias = 0.2f;
    TextureSize _size = TextureSize::size1024;
    bool _realTimeShadow = false;
    engine::Matrix4x4 _offset{1.0f};
    engine::Ref<engine::Camera> _camera;

private:
    engine::RenderTexture* bakedMap = nullptr;
};
ENUM_NAMES(ShadowProjector::TextureSize, size32, size64, size128, size256, size512, size1024, size2048,
           size4096)

/// Publishes where the two characters are, for foliage that bends away from them.
class FoliageObstacleBending : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("affectDist", affectDist);
        v("bendAmount", bendAmount);
        v("cassorTransform", cassorTransform);
        v("odileTransform", odileTransform);
    }

    float affectDist = 1.0f;
    float bendAmount = 1.0f;
    engine::Ref<engine::Transform> cassorTransform;
    engine::Ref<engine::Transform> odileTransform;
};

/// Reads a plane's texture scales from the four numbers in its mesh's name, once at start.
class CustomPlaneValuesToShader : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("targetMaterial", targetMaterial);
        v("u1ScalePropertyInShader", u1ScalePropertyInShader);
        v("v1ScalePropertyInShader", v1ScalePropertyInShader);
    }

    engine::Ref<engine::Material> targetMaterial;
    std::string u1ScalePropertyInShader = "_WorldScaleU1";
    std::string v1ScalePropertyInShader = "_WorldScaleV1";
};

}  // namespace holms
