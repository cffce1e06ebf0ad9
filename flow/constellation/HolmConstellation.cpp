/*
 * Carries the game from a finished level to the next one of its memory while the constellation's
 * own scene stays open. Animation calls drive it from outside: one begins the sequence, one starts
 * the unload and load routine, and the last lets the new scene in. Routine and animation run
 * independently and meet in `allowActivation`, which the routine reads on each frame of the load.
 * `_loadingNextHolm` carries the chosen level across to the end of the star animation, where a
 * snapshot takes a different path from an ordinary level.
 */
#include "flow/constellation/HolmConstellation.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogFormat.h"
#include "flow/constellation/HolmStarClusterGroup.h"
#include "flow/constellation/HolmStarOrbitingPair.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/scene/AnimationUtils.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
namespace
{
// The events are the process's; a fresh engine world starts them empty.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        HolmConstellation::OnBeganConstellationTransition.Clear();
        HolmConstellation::OnSnapshotFadeIn.Clear();
        HolmConstellation::OnSnapshotResolve.Clear();
        // This event and `OnLoadedNewHolm` are references to the ones in `GameFlowSignals`, so
        // clearing them here also drops listeners that subscribed there.
        HolmConstellation::OnSnapshotResolutionChanged.Clear();
        HolmConstellation::OnLoadedNewHolm.Clear();
    });
}  // namespace

// ---- Lifecycle -------------------------------------------------------------------------------------------

void HolmConstellation::Awake()
{
    SingletonBehaviour<HolmConstellation>::Awake();
    if (!animator)
        animator = GetGameObject()->GetComponent<engine::Animator>();
}

void HolmConstellation::Start()
{
    // The button is optional: with none assigned and none on this object, the resolve hold is not
    // listened to and the rest of the start still runs.
    if (!resolveConstellationButton)
        resolveConstellationButton = GetGameObject()->GetComponent<PressAndHoldButton>();
    if (PressAndHoldButton* button = resolveConstellationButton.Get())
    {
        button->disableInteractionWhenInputManagerBlocked = true;
        button->onComplete().Add(this, &HolmConstellation::OnResolveComplete);
        button->onHeldDown().Add(this, &HolmConstellation::OnResolveHeld);
        // Remembers the button actually subscribed to, so that `OnDestroy` unsubscribes from that
        // one even if `resolveConstellationButton` has been reassigned since.
        listenedButton = resolveConstellationButton;
    }
    ActManager::OnActChanged.Add(this, &HolmConstellation::OnActChanged);
    subscribed = true;

    // With no level loaded yet, the one last asked of the loading screen stands in, so that the
    // announcement and the animator still get a level.
    HolmData* holm = SceneLoaderManager::GetLoadedHolm();
    if (!holm)
        holm = GameLoadingScreen::lastHolmRequested();
    if (!holm)
        return;
    EventExtensions::CallSafe(OnLoadedNewHolm, holm, LoadState::Direct);
    SetConstellationLevelFor(holm);
    // Only a snapshot plays the arrival from the map. `triggerFromMap` is already a hash, while
    // `fromMapTrigger` is a name and has to be hashed first.
    if (HolmDataUtils::IsSnapshot(holm))
    {
        AnimationUtils::SafeSetTrigger(animator, triggerFromMap);
        AnimationUtils::SafeSetTrigger(snapshotAnimator, engine::Animator::StringToHash(fromMapTrigger));
    }
}

void HolmConstellation::Update()
{
    // A button without a fade resets silently when let go; whoever follows the hold (the resolve
    // rumble) must still hear that it ended.
    const PressAndHoldButton* button = listenedButton.Get();
    // A hold let go at 0.4 leaves `lastResolution` at 0.4 with a held time of 0, so 0 is reported
    // once. The value is then 0 itself and the test fails until the next hold.
    if (button && lastResolution > 0.0f && !(button->heldTime() > 0.0f))
    {
        lastResolution = 0.0f;
        EventExtensions::CallSafe(OnSnapshotResolutionChanged, 0.0f);
    }
}

// Runs again whenever `OnActChanged` switches the object back on, so the animator and the stars
// are brought up to date with the level open at that time.
void HolmConstellation::OnEnable()
{
    HolmData* holm = SceneLoaderManager::GetLoadedHolm();
    if (!holm)
        return;
    SetConstellationLevelFor(holm);
    if (HolmStarClusterGroup* cluster = starClusterController.Get())
    {
        // The index doubles as the number of levels done: at index 2, pairs 0 and 1 show as done,
        // and the open level's own pair stays undiscovered until its reveal.
        cluster->InitialiseConstellationStates(holm->GetHolmIndex());
        cluster->GetGameObject()->SetActive(true);
    }
}

void HolmConstellation::OnDisable()
{
    if (HolmData* holm = SceneLoaderManager::GetLoadedHolm())
        SetConstellationLevelFor(holm);
}

void HolmConstellation::OnDestroy()
{
    // `Start` sets the flag, so an object destroyed before it started has nothing to remove.
    if (subscribed)
        ActManager::OnActChanged.Remove(this, &HolmConstellation::OnActChanged);
    subscribed = false;
    if (PressAndHoldButton* button = listenedButton.Get())
    {
        button->onComplete().Remove(this, &HolmConstellation::OnResolveComplete);
        button->onHeldDown().Remove(this, &HolmConstellation::OnResolveHeld);
    }
    listenedButton = {};
    SingletonBehaviour<HolmConstellation>::OnDestroy();
}

void HolmConstellation::OnActChanged(Act act)
{
    // Between its intro and its end a level is played without the constellation; a snapshot is played
    // inside it.
    const bool snapshot = IsInSnapshot();
    // The act listener is removed in `OnDestroy`, not in `OnDisable`. That lets the inactive
    // object hear the outro act and switch itself on again.
    GetGameObject()->SetActive(act == Act::LevelIntro || act == Act::LevelOuttro || snapshot);
    if (PressAndHoldButton* button = resolveConstellationButton.Get())
        button->SetInteractable(snapshot);
}

void HolmConstellation::OnResolveComplete(PressAndHoldButton*, float)
{
    EventExtensions::CallSafe(OnSnapshotResolve);
}

// Turns held time into a fraction: 1.5 s of a 3 s hold gives 0.5. Without a positive duration the
// seconds are passed on undivided, which avoids a division by zero. The result is kept so that
// `Update` can notice the release.
void HolmConstellation::OnResolveHeld(PressAndHoldButton* button, float heldSeconds)
{
    const float duration = button ? button->holdDuration() : 0.0f;
    lastResolution = duration > 0.0f ? heldSeconds / duration : heldSeconds;
    EventExtensions::CallSafe(OnSnapshotResolutionChanged, lastResolution);
}

// ---- The transition --------------------------------------------------------------------------------------

void HolmConstellation::TriggerConstellationSequence()
{
    // Must come before the new load: the previous transition left the flag true, and the next
    // scene would otherwise activate without waiting for the animation.
    allowActivation = false;
    engine::LogMessageFormat("TriggerConstellationSequence({0})", GetGameObject()->GetName());
    HolmData* finished = SceneLoaderManager::GetLoadedHolm();
    HolmStarClusterGroup* cluster = starClusterController.Get();
    if (cluster && finished)
    {
        cluster->TriggerMemoryObject(finished->GetHolmIndex());
        cluster->SetCameraFocused(true);
    }
    AnimationUtils::SafeSetTrigger(animator, beginHolmTransition);
    if (const LevelSequenceList* catalogue = LevelSequenceList::instance())
        catalogue->MarkCurrentSceneFinished();
    else
        engine::LogError("No level catalogue is registered: the finished level is not saved", this);
    // Raised last, when the star reveal and the animation have been triggered and the finished
    // level has been marked. `finished` is null if no level was open.
    EventExtensions::CallSafe(OnBeganConstellationTransition, finished);
}

void HolmConstellation::AllowUnloadLevel()
{
    // A repeated call while the routine runs is ignored, so the old scene is not unloaded twice.
    if (levelLoadingRoutine.IsRunning())
        return;
    HolmData* old = SceneLoaderManager::GetLoadedHolm();
    if (!old)
    {
        engine::LogError("AllowUnloadLevel: no level is open, so there is none to follow", this);
        return;
    }
    // Falls back to the memory the level itself names when none is recorded as loaded.
    MemorySequenceData* memory = SceneLoaderManager::GetLoadedMemory();
    if (!memory)
        memory = old->memory();
    HolmData* next = memory ? memory->GetNextHolm(old) : nullptr;
    if (!next)
    {
        // The last level of a memory that lists its snapshot, or of the finale: nothing follows in the
        // constellation. Streaming in nothing would leave the game in the constellation for good.
        engine::LogErrorFormat(this, "{0} has no next level in {1}: going to the overworld map",
                               HolmData::ToString(old), MemorySequenceData::ToString(memory));
        GameLoadingScreen::LoadIntoOverworld(false);
        return;
    }
    // Set before the routine starts, because `FinishedConstellationAnimation` reads it to tell a
    // snapshot from an ordinary level. `EndLoading` leaves it set, so the answer is the same if
    // the load ends before the animation.
    _loadingNextHolm = engine::Ref<HolmData>(next);
    levelLoadingRoutine =
        StartRoutine(RunUnloadingTask(engine::Ref<HolmData>(old), engine::Ref<HolmData>(next)));
}

// Both levels come in by value: a coroutine keeps its own copies of such parameters across the
// waits, where references could outlive what they refer to. The old scene is fully unloaded before
// the next load begins.
engine::Routine HolmConstellation::RunUnloadingTask(engine::Ref<HolmData> oldHolm,
                                                    engine::Ref<HolmData> nextHolm)
{
    // Names are taken now: the level records are assets and outlive the scenes, but the routine must not
    // depend on that.
    const std::string oldScene = oldHolm ? oldHolm->sceneRef.sceneName : std::string();
    const std::string nextScene = nextHolm ? nextHolm->sceneRef.sceneName : std::string();

    // Taken before the unload, while the controller still reports the settings in force.
    engine::Ref<SceneLightingSettings> lighting;
    if (SceneLightingController* controller = SceneLightingController::instance())
        lighting = engine::Ref<SceneLightingSettings>(controller->settings());
    // The constellation's scene becomes the active one first, so that the level about to be
    // unloaded no longer is.
    engine::SceneManager::SetActiveScene(GetGameObject()->GetScene());
    // Stays false until `EndLoading`, so each way out of the routine from here on has to call it.
    ContentBundleManager::m_AllowBundleUnloads = false;
    _currentState = State::UnloadingOldLevel;
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(oldScene);

    while (unload && !unload->IsDone())
        co_await engine::NextFrame{};
    // The old level's unload may have taken its lighting with it; the constellation keeps the one that
    // was in force.
    if (SceneLightingSettings* settings = lighting.Get())
        settings->ApplySettings(nullptr);
    if (HolmData* old = oldHolm.Get())
        old->sceneRef.UnloadBundle(true);
    // Unused assets are requested only after the old scene and its bundle have been let go, since
    // the level could still be using them before that. The request is given one frame and is not
    // waited for further.
    co_await engine::NextFrame{};

    (void)engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};

    // The engine has no collector to run.
    HolmData* next = nextHolm.Get();
    if (!next)
    {
        engine::LogError("The next level's record is gone: nothing is loaded", this);
        EndLoading();
        co_return;
    }
    // A scene that comes from a bundle can be loaded only once the bundle is there, so this wait
    // precedes `LoadAsync`.
    if (next->sceneRef.HasAssetBundle())
    {
        std::shared_ptr<engine::AsyncOperation> bundle = next->sceneRef.LoadAssetBundle();
        while (bundle && !bundle->IsDone())
            co_await engine::NextFrame{};
    }
    _currentState = State::Loading;
    std::shared_ptr<engine::AsyncOperation> load = next->sceneRef.LoadAsync(engine::LoadSceneMode::Additive);
    if (!load)
    {
        engine::LogErrorFormat(this, "The scene of {0} could not be loaded", nextScene);
        EndLoading();
        co_return;
    }
    // No wait lies between starting the load and this call, so the scene gets no frame in which to
    // activate early.
    load->SetAllowSceneActivation(false);
    // Looks at the load and the flag once per frame. The animation may therefore give its
    // permission before or after the scene data is ready.
    while (true)
    {
        if (load->IsDone())
        {
            const engine::Scene scene = engine::SceneManager::GetSceneByName(nextScene);
            if (scene.IsLoaded())
                engine::SceneManager::SetActiveScene(scene);
            // Announced after the new scene was made active but before `EndLoading`: listeners
            // still see the `Loading` state, and bundle unloads are still held off.
            EventExtensions::CallSafe(OnLoadedNewHolm, nextHolm.Get(), LoadState::InSequence);
            EndLoading();
            co_return;
        }
        if (allowActivation)
            load->SetAllowSceneActivation(true);
        co_await engine::NextFrame{};
    }
}

// Also drops the routine's handle, which lets `AllowUnloadLevel` start the next transition.
void HolmConstellation::EndLoading()
{
    _currentState = State::NONE;
    levelLoadingRoutine = {};
    ContentBundleManager::m_AllowBundleUnloads = true;
}

// `pair` serves only the log and may be null.
void HolmConstellation::FinishedConstellationAnimation(HolmStarOrbitingPair* pair)
{
    engine::LogMessageFormat("FinishedConstellationAnimation({0})",
                             pair ? pair->GetGameObject()->GetName() : std::string("null"));
    HolmStarClusterGroup* cluster = starClusterController.Get();
    HolmData* next = _loadingNextHolm.Get();
    if (HolmDataUtils::IsSnapshot(next))
    {
        if (cluster)
            cluster->Collapse();
        SnapshotExplode();
        // The animator gets the numbers of the coming snapshot, as the loaded level may still be
        // the old one. `allowActivation` is not touched on this path, so the snapshot scene waits
        // for `AllowLoadNextLevel`.
        SetConstellationLevelFor(next);
        return;
    }
    allowActivation = true;
    if (cluster)
        cluster->SetCameraFocused(false);
}

void HolmConstellation::SnapshotExplode()
{
    AnimationUtils::SafeSetTrigger(snapshotAnimator, engine::Animator::StringToHash(explodeTrigger));
}

void HolmConstellation::SnapshotFadeIn()
{
    EventExtensions::CallSafe(OnSnapshotFadeIn);
}

// ---- Queries and the animator ----------------------------------------------------------------------------

bool HolmConstellation::IsInSnapshot()
{
    return HolmDataUtils::IsSnapshot(SceneLoaderManager::GetLoadedHolm());
}

int32_t HolmConstellation::GetConstellationLevel()
{
    const MemorySequenceData* memory = SceneLoaderManager::GetLoadedMemory();
    return memory ? memory->GetHolmNumber(SceneLoaderManager::GetLoadedHolm()) : -1;
}

void HolmConstellation::SetConstellationLevel(int32_t level, int32_t remainingInSequence)
{
    AnimationUtils::SafeSetInteger(animator, intConstellationLevel, level);
    AnimationUtils::SafeSetInteger(animator, intRemainingLevels, remainingInSequence);
}

// With a null level the animator keeps the numbers it has.
void HolmConstellation::SetConstellationLevelFor(const HolmData* holm)
{
    if (holm)
        SetConstellationLevel(holm->GetHolmIndexForAnim(), holm->CountRemainingLevelsInSequence());
}

}  // namespace holms
