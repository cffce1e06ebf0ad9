#include "engine/content/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBankPlaylists.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/effects/BokehDepthOfField.h"
#include "engine/effects/FocusPuller.h"
#include "engine/effects/PostProcessingController.h"
#include "engine/fsm/FsmTypes.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DevicePerformanceRating.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Highlighter.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine
{
void RegisterEngineTypes()
{
    // The engine's colliders are stored in levels like any component; trigger volumes are made of them.
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider");
    // The mapping package's and the UI's parts that only the touch controls use.
    TypeRegistry::RegisterComponent<TouchController>("TouchController");
    TypeRegistry::RegisterComponent<TouchButton>("TouchButton");
    TypeRegistry::RegisterComponent<ScrollRect>("ScrollRect");
    // The engine's own spline components are stored in levels with the spline layer's.
    TypeRegistry::RegisterComponent<Spline>("Spline");
    TypeRegistry::RegisterComponent<SplineNode>("SplineNode");
    TypeRegistry::RegisterComponent<SplineMesh>("SplineMesh");
    // The line a spline is drawn with.
    TypeRegistry::RegisterComponent<LineRenderer>("LineRenderer");
    TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
    // Recorded bodies drop their joints; cloth is recorded and played back.
    TypeRegistry::RegisterComponent<FixedJoint>("FixedJoint");
    TypeRegistry::RegisterComponent<HingeJoint>("HingeJoint");
    TypeRegistry::RegisterComponent<ConfigurableJoint>("ConfigurableJoint");
    TypeRegistry::RegisterComponent<Cloth>("Cloth");
    REGISTER_COMPONENT(Light);
    REGISTER_COMPONENT(Skybox);
    REGISTER_COMPONENT(DevicePerformanceRating);
    REGISTER_COMPONENT(Camera);
    // Materials are data assets of the content folder: shader values by name (engine/render/Material.h).
    REGISTER_DATA_ASSET(Material);
    // Textures and meshes too: a material's texture slots and the mesh renderers name them by path.
    REGISTER_DATA_ASSET(Texture);
    REGISTER_DATA_ASSET(Mesh);
    REGISTER_COMPONENT(SkinnedMeshRenderer);
    REGISTER_COMPONENT(MeshRenderer);
    REGISTER_COMPONENT(SpriteRenderer);
    REGISTER_COMPONENT(HighlightingRenderer);
    REGISTER_COMPONENT(Highlighter);
    REGISTER_COMPONENT(PostProcessLayer);
    REGISTER_COMPONENT(ColorGradingEffect);
    REGISTER_COMPONENT(MeshFilter);
    REGISTER_COMPONENT(RawImage);
    // The rig's solver and bone kinds, so that character blueprints can name them.
    TypeRegistry::RegisterComponent<FullBodyBipedIK>("FullBodyBipedIK");
    TypeRegistry::RegisterComponent<LookAtIK>("LookAtIK");
    TypeRegistry::RegisterComponent<AimIK>("AimIK");
    TypeRegistry::RegisterComponent<GrounderFBBIK>("GrounderFBBIK");
    TypeRegistry::RegisterComponent<SecondaryMotionBone>("SecondaryMotionBone");
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
    TypeRegistry::RegisterComponent<TrailRenderer>("TrailRenderer");
    // The engine's camera is stored in levels with the camera components.
    TypeRegistry::RegisterComponent<Camera>("Camera");
    // The depth-of-field effects the rig drives live on its cameras.
    TypeRegistry::RegisterComponent<BokehDepthOfField>("BokehDepthOfField");
    TypeRegistry::RegisterComponent<PostProcessingController>("PostProcessingController");
    TypeRegistry::RegisterComponent<FocusPuller>("FocusPuller");
    TypeRegistry::RegisterComponent<EventSystem>("EventSystem");
    TypeRegistry::RegisterComponent<StandaloneInputModule>("StandaloneInputModule");
    TypeRegistry::RegisterComponent<Selectable>("Selectable");
    TypeRegistry::RegisterComponent<Button>("Button");
    TypeRegistry::RegisterComponent<Canvas>("Canvas");
    TypeRegistry::RegisterComponent<CanvasScaler>("CanvasScaler");
    TypeRegistry::RegisterComponent<Dropdown>("Dropdown");
    TypeRegistry::RegisterComponent<Toggle>("Toggle");
    TypeRegistry::RegisterComponent<Slider>("Slider");
    TypeRegistry::RegisterComponent<Text>("Text");
    TypeRegistry::RegisterComponent<Image>("Image");
    TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
    TypeRegistry::RegisterComponent<LayoutElement>("LayoutElement");
    TypeRegistry::RegisterComponent<RawImage>("RawImage");
    REGISTER_DATA_ASSET(Sprite);
    REGISTER_DATA_ASSET(Font);
    // The level logic of every scene runs on the state machines.
    RegisterFsmTypes();
    // Animators and their controllers, which the map's markers and boat play.
    REGISTER_COMPONENT(Animator);
    REGISTER_DATA_ASSET(AnimatorControllerAsset);
    // The UI stand-ins the loading scene is made of.
    REGISTER_COMPONENT(CanvasGroup);
    REGISTER_COMPONENT(Graphic);
    REGISTER_COMPONENT(Slider);
    REGISTER_DATA_ASSET(ShaderVariantCollection);
    REGISTER_DATA_ASSET(AudioMixer);
    REGISTER_DATA_ASSET(PhysicMaterial);
    // The engine's listener, which the listener components switch and move.
    TypeRegistry::RegisterComponent<AudioListener>("AudioListener");
    // The sound content: groups of voices, each voice a source with its clip.
    REGISTER_DATA_ASSET(AudioClip);
    REGISTER_COMPONENT(AudioSource);
    REGISTER_COMPONENT(SoundGroup);
    REGISTER_COMPONENT(SoundGroupVariation);
    // Playlists and the controllers that play them, found by their objects' names.
    REGISTER_COMPONENT(SoundBankPlaylists);
    REGISTER_COMPONENT(PlaylistController);
}

}  // namespace engine
