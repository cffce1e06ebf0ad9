#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/SceneReference.h"
#include "foundation/game/GameFlowSignals.h"
#include "rendering/lines/EpicColourTinter.h"
#include "stagetime/animation/ManualAnimation.h"

namespace holms
{
class HolmData;

/// Every scene change of the game goes through this screen. A request names a scene group (one scene,
/// or a memory's constellation scene with one of its levels); the request opens the loading scene on
/// top of what is open, and the screen in it fades to a solid colour, unloads every scene but the
/// persistent ones, makes sure "Globals" is open, loads the group additively (holding the last
/// activation back until the minimum load time has passed), fades back and closes its own scene.
///
/// The request state is static: it must outlive the scenes that asked for the load. One load runs at
/// a time; a request during a load is refused with an error. Events of one load, in order:
/// `OnLoadSceneStarted` (inside the request), `OnGameLoadingScreenShown` (the screen's first frame),
/// `OnGlobalSceneLoaded` (only when "Globals" had to be opened), `OnLoadSceneFinished` (the group is
/// loaded and its active scene set, before the fade back) and `OnLoadingCompletelyFinished` (the frame
/// after the fade back ended; `IsLoading` is false from then on).
class GameLoadingScreen : public engine::Behaviour
{
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Releases the frame capture.
    void OnDestroy() override;

    // Requests (each goes through the catalogue's loading scene).
    static void LoadIntoScene(const AssetBundleSceneReference& scene);
    static void LoadStartScene();
    static void LoadOutroScene();
    static void LoadIntoOverworld(bool fromSnapshot);
    /// As `LoadIntoScene`, with the snapshot colours.
    static void LoadIntoSceneViaWhite(const AssetBundleSceneReference& scene);
    /// The level with its memory's constellation scene when that memory is valid (active scene: the
    /// level), else the level alone.
    static void LoadIntoHolm(HolmData* holm);
    static void LoadIntoFirstHolm();
    static void SetLastHolmRequested(HolmData* holm);
    /// Renders the cameras (those without a target of their own) once into a new capture the size of the
    /// first camera, after releasing the previous one; with no cameras only the release. While a capture
    /// is kept the screen's panel is white. Called before asking for a load.
    static void CaptureFrame(const std::vector<engine::Camera*>& cameras);
    static engine::RenderTexture* lastFrameCapture() { return _lastFrameCapture.Get(); }

    /// Refused (with an error, raising nothing) while a load is in progress.
    static void LoadSceneGroup(std::vector<AssetBundleSceneReference> group,
                               const SceneReference& loadingScene, int32_t activeIndex,
                               engine::LoadSceneMode mode);

    static bool IsLoading() { return scenesToLoad.has_value(); }
    static bool IsLoadingIntoOverworld();
    /// The level that was open when the last group was requested.
    static HolmData* previouslyLoadedHolm() { return _previouslyLoadedHolm.Get(); }
    static HolmData* lastHolmRequested() { return _lastHolmRequested.Get(); }

    /// False for "Globals", the persistent scene and the loading scenes: the scenes a load keeps.
    static bool ShouldBeDestroyed(engine::Scene scene);
    /// Releases the bundle of a catalogue scene (inert without bundles).
    static void UnloadBundleForScene(std::string_view sceneName);
    /// Opens the catalogue's "Globals" scene unless it is open, one frame at a time, then raises
    /// `OnGlobalSceneLoaded`. Host it on any behaviour.
    static engine::Routine LoadGlobalsScene();

    template <class V>
    void Fields(V& v)
    {
        v("fadeColor", fadeColor);
        v("ssColour", ssColour);
        v("panelToTint", panelToTint);
        v("useReverseColour", useReverseColour);
        v("loadingCamera", loadingCamera);
        v("fadeInTime", fadeInTime);
        v("fadeInCurve", fadeInCurve);
        v("fadeOutTime", fadeOutTime);
        v("fadeOutCurve", fadeOutCurve);
        v("fadeGroup", fadeGroup);
        v("spinnerAnimator", spinnerAnimator);
        v("minimumLoadTime", minimumLoadTime);
        v("loadAllScenesTogether", loadAllScenesTogether);
        v("deleteDuringLoad", deleteDuringLoad);
        v("debugText", debugText);
        v("loadingProgressDisplay", loadingProgressDisplay);
        v("loadingProgressDisplay2", loadingProgressDisplay2);
        v("sceneLoadingProgress", sceneLoadingProgress);
    }

    static inline engine::Event<>& OnLoadSceneStarted = GameFlowSignals::OnLoadSceneStarted;
    static inline engine::Event<> OnGlobalSceneLoaded;
    static inline engine::Event<std::vector<AssetBundleSceneReference>> OnLoadSceneFinished;
    static inline engine::Event<GameLoadingScreen*> OnGameLoadingScreenShown;
    static inline engine::Event<> OnLoadingCompletelyFinished;

    static constexpr const char* GLOBALS_SCENE = "Globals";
    static constexpr const char* ScenePersistent = engine::SceneManager::kPersistentSceneName;
    /// The progress at which the engine holds a load that may not activate yet.
    static constexpr float ENGINE_LOAD_READY_PERCENT = 0.9f;

    /// The group being loaded; none when idle.
    static inline std::optional<std::vector<AssetBundleSceneReference>> scenesToLoad;
    /// Index in the group of the scene to make active.
    static inline int32_t sceneToMakeActive = 0;
    /// Fade with the snapshot colours.
    static inline bool doSnapshotLoading = false;
    static inline engine::RoutineHandle loadingRoutine;

    engine::Color fadeColor = engine::Color::Black();
    engine::Color ssColour = engine::Color::White();
    /// The full-screen panel that takes the fade colour.
    engine::Ref<engine::Graphic> panelToTint;
    /// Given the colour opposite the panel's.
    engine::Ref<EpicColourTinter> useReverseColour;
    /// The screen's camera, read by the letterbox while the screen is shown.
    engine::Ref<engine::Camera> loadingCamera;
    /// Seconds, scaled game time.
    float fadeInTime = 0.5f;
    engine::AnimationCurve fadeInCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeOutTime = 0.5f;
    engine::AnimationCurve fadeOutCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Its alpha is the fade.
    engine::Ref<engine::CanvasGroup> fadeGroup;
    /// Given the float "Alpha", the fade's target.
    engine::Ref<engine::Animator> spinnerAnimator;
    /// Real seconds the screen stays up at least, counted from the bundle step.
    float minimumLoadTime = 1.0f;
    /// Loads the group's scenes side by side instead of one after the other.
    bool loadAllScenesTogether = false;
    /// Destroyed during every load, while the screen is opaque.
    std::vector<engine::Ref<engine::GameObject>> deleteDuringLoad;
    /// Hidden every frame.
    engine::Ref<engine::Text> debugText;
    /// Progress displays, 0..1: the bundle manager's, the bundle loading's and the scenes'.
    engine::Ref<ManualAnimation> loadingProgressDisplay;
    engine::Ref<ManualAnimation> loadingProgressDisplay2;
    engine::Ref<ManualAnimation> sceneLoadingProgress;
    /// The most bundle operations seen in progress at once.
    int32_t maxCount = 0;

private:
    engine::Routine RunLoadingTask();
    engine::Routine FadeToAlpha(float alpha, float duration, engine::AnimationCurve curve);
    engine::Routine LoadBundles(std::vector<AssetBundleSceneReference> group);
    engine::Routine LoadAllScenesSequential(std::vector<AssetBundleSceneReference> group, int32_t activeIndex,
                                            float minimumTime);
    engine::Routine LoadAllScenesParallel(std::vector<AssetBundleSceneReference> group, int32_t activeIndex,
                                          float minimumTime);
    /// Raises `HolmConstellation.OnLoadedNewHolm` (`Direct`) for the group's level, unless a
    /// constellation is open to announce it.
    static void AnnounceLoadedHolm(const std::vector<AssetBundleSceneReference>& group);
    static void Show(const engine::Ref<ManualAnimation>& display, float progress);
    static void MakeActive(const std::string& sceneName);
    /// Asks for a group through the catalogue's loading scene; an error without a catalogue.
    static void LoadViaLoadingScene(std::vector<AssetBundleSceneReference> group, int32_t activeIndex);

    /// This screen runs the load (an idle screen only asks for one and closes).
    bool showsLoad = false;

    /// Chooses the panel's and the reverse colour for this load.
    void TintPanel();
    /// The shaders of the requested level's memory, when they are not warm yet and its constellation is
    /// in the group; else none.
    static engine::Ref<engine::ShaderVariantCollection> MemoryShadersToWarmUp(
        const std::vector<AssetBundleSceneReference>& group);

    static inline engine::Ref<engine::RenderTexture> _lastFrameCapture;
    static inline engine::Ref<HolmData> _previouslyLoadedHolm;
    static inline engine::Ref<HolmData> _lastHolmRequested;
};

}  // namespace holms
