/*
 * Replaces the open scenes with a requested group behind a full-screen panel. The static request
 * methods pick the scenes, store them in shared static state and open the loading scene; the
 * screen object in that scene finds the request in Awake and runs it as a routine. The routine
 * fades in, unloads the old scenes, makes sure the globals scene is open, loads the group,
 * announces the result and fades out. The stored group also marks a load as running, so it must be
 * cleared at the end or later requests are refused.
 */
#include "flow/scenes/GameLoadingScreen.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/collections/ListComparisons.h"

namespace holms
{
namespace
{
// Static state outlives an engine reset, so it is put back here. A group left in `scenesToLoad`
// would make the next request look like a second load, and the empty capture call also releases
// the held texture.
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        GameLoadingScreen::OnLoadSceneStarted.Clear();
        GameLoadingScreen::OnGlobalSceneLoaded.Clear();
        GameLoadingScreen::OnLoadSceneFinished.Clear();
        GameLoadingScreen::OnGameLoadingScreenShown.Clear();
        GameLoadingScreen::OnLoadingCompletelyFinished.Clear();
        GameLoadingScreen::scenesToLoad.reset();
        GameLoadingScreen::sceneToMakeActive = 0;
        GameLoadingScreen::doSnapshotLoading = false;
        GameLoadingScreen::loadingRoutine = {};
        GameLoadingScreen::SetLastHolmRequested(nullptr);
        GameLoadingScreen::CaptureFrame({});
    });

// Hashed once, because the fade sets this parameter every frame.
const int32_t kAlphaParameter = engine::Animator::StringToHash("Alpha");

std::string OpenSceneNames()
{
    std::vector<std::string> names;
    for (const engine::Scene& scene : SceneReference::GetOpenScenes())
        names.push_back(scene.GetName());
    return ListUtils::PrintList(names, ", ", "[", "]");
}

// The pointer refers into the record itself, so it is good only while the record lives. A null
// record is logged under the name in `what`, which leaves callers with just a null test.
const AssetBundleSceneReference* SceneOf(const HolmData* record, const char* what)
{
    if (record)
        return &record->sceneRef;
    engine::LogErrorFormat("The level catalogue has no {0}: nothing is loaded", what);
    return nullptr;
}
}  // namespace

// ---- Requests --------------------------------------------------------------------------------------------

void GameLoadingScreen::LoadViaLoadingScene(std::vector<AssetBundleSceneReference> group, int32_t activeIndex)
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
    {
        engine::LogError(
            "No level catalogue is registered: the loading scene is unknown and nothing is loaded");
        return;
    }
    // Additive mode keeps the old scenes on screen while the panel fades in; the routine unloads
    // them afterwards.
    LoadSceneGroup(std::move(group), catalogue->loadingScene, activeIndex, engine::LoadSceneMode::Additive);
}

void GameLoadingScreen::SetLastHolmRequested(HolmData* holm)
{
    _lastHolmRequested = engine::Ref<HolmData>(holm);
}

void GameLoadingScreen::LoadIntoScene(const AssetBundleSceneReference& scene)
{
    // The flag is static and keeps its last value, so it is set for this request before the
    // loading scene opens: the screen reads it in Awake to choose its colours.
    doSnapshotLoading = false;
    LoadViaLoadingScene({scene}, 0);
}

void GameLoadingScreen::LoadStartScene()
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
    {
        engine::LogError(
            "No level catalogue is registered: the intro scene is unknown and nothing is loaded");
        return;
    }
    if (const AssetBundleSceneReference* scene = SceneOf(catalogue->IntroScene.Get(), "intro scene"))
        LoadIntoScene(*scene);
}

void GameLoadingScreen::LoadOutroScene()
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
    {
        engine::LogError(
            "No level catalogue is registered: the outro scene is unknown and nothing is loaded");
        return;
    }
    if (const AssetBundleSceneReference* scene = SceneOf(catalogue->OutroScene.Get(), "outro scene"))
        LoadIntoScene(*scene);
}

void GameLoadingScreen::LoadIntoOverworld(bool fromSnapshot)
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
    {
        engine::LogError(
            "No level catalogue is registered: the overworld map is unknown and nothing is loaded");
        return;
    }
    const AssetBundleSceneReference* scene =
        SceneOf(catalogue->OverworldMapScene.Get(), "overworld map scene");
    if (!scene)
        return;
    // Set only once the map scene is known, so a request that stops above leaves the flag as it
    // was.
    doSnapshotLoading = fromSnapshot;
    LoadViaLoadingScene({*scene}, 0);
}

void GameLoadingScreen::LoadIntoSceneViaWhite(const AssetBundleSceneReference& scene)
{
    // The one difference from LoadIntoScene: with no captured frame, the panel then takes
    // `ssColour` instead of `fadeColor`.
    doSnapshotLoading = true;
    LoadViaLoadingScene({scene}, 0);
}

void GameLoadingScreen::LoadIntoHolm(HolmData* holm)
{
    if (!holm)
    {
        engine::LogError("LoadIntoHolm was given no level: nothing is loaded");
        return;
    }
    // Stored before the load starts because the routine later uses it to find the shaders to warm
    // up.
    _lastHolmRequested = engine::Ref<HolmData>(holm);
    const MemorySequenceData* memory = holm->memory();
    if (memory && memory->IsValid())
    {
        doSnapshotLoading = HolmDataUtils::IsSnapshot(holm);
        // The constellation is first in the group and the level second, so index 1 makes the level
        // the active scene although it loads last.
        LoadViaLoadingScene({memory->constellationSceneRef, holm->sceneRef}, 1);
        return;
    }
    doSnapshotLoading = false;
    LoadViaLoadingScene({holm->sceneRef}, 0);
}

void GameLoadingScreen::LoadIntoFirstHolm()
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    // No catalogue, an empty list and an empty first entry all end up as null here and share the
    // one error below.
    const MemorySequenceData* first =
        catalogue && !catalogue->memories.empty() ? catalogue->memories.front().Get() : nullptr;
    HolmData* holm = first && !first->holms.empty() ? first->holms.front().Get() : nullptr;
    if (!holm)
    {
        engine::LogError("The level catalogue has no first level: nothing is loaded");
        return;
    }
    LoadIntoHolm(holm);
}

void GameLoadingScreen::LoadSceneGroup(std::vector<AssetBundleSceneReference> group,
                                       const SceneReference& loadingScene, int32_t activeIndex,
                                       engine::LoadSceneMode mode)
{
    // Taken now, while the old level is still open; the routine unloads it later.
    HolmData* previous = SceneLoaderManager::GetLoadedHolm();
    _previouslyLoadedHolm = engine::Ref<HolmData>(previous);
    engine::LogMessageFormat("Previous loaded holm: {0}\nopenScenes:{1}",
                             previous ? previous->GetName() : "NULL", OpenSceneNames());
    // One load at a time: a second request is dropped, not queued.
    if (IsLoading())
    {
        engine::LogErrorFormat("Already loading levels {0}",
                               ListUtils::PrintList(*scenesToLoad, ", ", "[", "]"));
        return;
    }
    // Raised before the loading scene opens, so listeners can begin their own fades while the old
    // scenes are still visible.
    EventExtensions::CallSafe(OnLoadSceneStarted);
    // The group and the index must be in place before the loading scene opens, since that scene's
    // screen reads them and treats an absent group as no request.
    scenesToLoad = std::move(group);
    sceneToMakeActive = activeIndex;
    if (!engine::SceneLoader::LoadScene(loadingScene.sceneName, mode))
    {
        // Without its screen nothing would ever finish the load and every later request would be
        // refused; give the request up instead.
        engine::LogErrorFormat("The loading scene '{0}' could not be opened: the load of {1} is abandoned",
                               loadingScene.sceneName, ListUtils::PrintList(*scenesToLoad, ", ", "[", "]"));
        scenesToLoad.reset();
    }
}

bool GameLoadingScreen::IsLoadingIntoOverworld()
{
    if (!scenesToLoad)
        return false;
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    const HolmData* map = catalogue ? catalogue->OverworldMapScene.Get() : nullptr;
    if (!map)
        return false;
    // Compared by scene name because the group holds copies of the references, not the catalogue's
    // own objects.
    return std::any_of(scenesToLoad->begin(), scenesToLoad->end(),
                       [map](const AssetBundleSceneReference& scene)
                       { return scene.sceneName == map->sceneRef.sceneName; });
}

// ---- Scene rules -----------------------------------------------------------------------------------------

bool GameLoadingScreen::ShouldBeDestroyed(engine::Scene scene)
{
    // Names alone decide: the globals, persistent and loading scenes stay open across loads, and
    // whatever is not listed here is closed.
    const std::string& name = scene.GetName();
    if (name == GLOBALS_SCENE || name == ScenePersistent)
        return false;
    if (const LevelSequenceList* catalogue = LevelSequenceList::instance())
    {
        if (name == catalogue->loadingScene.sceneName)
            return false;
        // The empty test keeps an unset demo screen from protecting a scene that has no name.
        if (const DemoBuildData* demo = catalogue->demoBuildData.Get();
            demo && !demo->demoLoadingScreen.sceneName.empty() && name == demo->demoLoadingScreen.sceneName)
            return false;
    }
    return true;
}

void GameLoadingScreen::UnloadBundleForScene(std::string_view sceneName)
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
        return;
    // Levels are searched first, then memories, then the three special scenes, and the first match
    // ends the search. Levels and constellations release their dependencies too; the special
    // scenes release only their own bundle.
    if (const HolmData* holm = SceneLoaderManager::GetHolmBySceneName(sceneName))
    {
        holm->sceneRef.UnloadBundle(true);
        return;
    }
    if (const MemorySequenceData* memory = SceneLoaderManager::GetMemoryBySceneName(sceneName))
    {
        memory->constellationSceneRef.UnloadBundle(true);
        return;
    }
    for (const HolmData* other :
         {catalogue->OverworldMapScene.Get(), catalogue->IntroScene.Get(), catalogue->OutroScene.Get()})
    {
        if (other && other->sceneRef.sceneName == sceneName)
        {
            other->sceneRef.UnloadBundle(false);
            return;
        }
    }
}

// ---- The screen ------------------------------------------------------------------------------------------

void GameLoadingScreen::Awake()
{
    if (!IsLoading())
    {
        // The loading scene was opened on its own (at start-up from the editor, say): start the game.
        // The request opens a screen of its own, so this idle one closes its scene rather than stay
        // on top of the game.
        LoadStartScene();
        (void)engine::SceneManager::UnloadSceneAsync(GetGameObject()->GetScene());
        return;
    }
    // Marks the screen that carries a real request. Start checks it, so an idle screen that is
    // closing its scene never announces itself as shown.
    showsLoad = true;
    // FadeToAlpha starts from the alpha it finds, so the group must be transparent before the
    // routine begins.
    if (engine::CanvasGroup* group = fadeGroup.Get())
        group->alpha = 0.0f;
    TintPanel();
    loadingRoutine = StartRoutine(RunLoadingTask());
}

// Picks the panel colour and a contrasting one for the graphic on top of it. The two configured
// colours swap roles between snapshot and ordinary loads, and a captured frame takes precedence
// over both.
void GameLoadingScreen::TintPanel()
{
    engine::Graphic* panel = panelToTint.Get();
    if (!panel)
        return;
    engine::Color reverse;
    if (_lastFrameCapture)
    {
        // The captured frame shows through a white panel.
        panel->color = engine::Color::White();
        reverse = engine::Color::Black();
    }
    else if (doSnapshotLoading)
    {
        panel->color = ssColour;
        reverse = fadeColor;
    }
    else
    {
        panel->color = fadeColor;
        reverse = ssColour;
    }
    // The colour is captured by value because the callback may run after this method has returned.
    TaskRunner::CallbackThisFrame(
        this, [this, reverse] { EpicColourTinterUtils::SafeSetColour(useReverseColour.Get(), reverse); });
}

void GameLoadingScreen::OnDestroy()
{
    // With no cameras the call only releases the texture, which is held in static state and would
    // otherwise outlive the screen.
    CaptureFrame({});
}

void GameLoadingScreen::CaptureFrame(const std::vector<engine::Camera*>& cameras)
{
    // The old texture goes back to the pool before another is taken, so at most one is held.
    if (engine::RenderTexture* previous = _lastFrameCapture.Get())
        engine::RenderTexture::ReleaseTemporary(previous);
    _lastFrameCapture = nullptr;
    if (cameras.empty() || !cameras.front())
        return;
    // The first camera sets the size for all of them.
    engine::RenderTexture* capture = engine::RenderTexture::GetTemporary(
        cameras.front()->GetPixelWidth(), cameras.front()->GetPixelHeight(), 0);
    _lastFrameCapture = capture;
    for (engine::Camera* camera : cameras)
    {
        // A camera that already draws to a texture is skipped, because the reset to null below
        // would take that texture away from it. The rest draw into the same capture in list order.
        if (!camera || camera->targetTexture)
            continue;
        camera->targetTexture = capture;
        camera->Render();
        camera->targetTexture = nullptr;
    }
}

void GameLoadingScreen::Start()
{
    if (!showsLoad)
        return;
    EventExtensions::CallSafe(OnGameLoadingScreenShown, this);
}

void GameLoadingScreen::Update()
{
    // The peak is kept rather than the current count, so once something has been in progress the
    // display goes on updating after the count falls back to 0. With a peak of 0 the display is
    // left alone.
    maxCount = std::max(maxCount, ContentBundleManager::GetInProgressOperations());
    if (maxCount > 0)
        Show(loadingProgressDisplay, ContentBundleManager::EstimateFullProgress());
    if (engine::Text* text = debugText.Get())
        text->SetEnabled(false);
}

engine::Routine GameLoadingScreen::RunLoadingTask()
{
    // The group is copied: the static state belongs to the request and is cleared at the end.
    const std::vector<AssetBundleSceneReference> group =
        scenesToLoad.value_or(std::vector<AssetBundleSceneReference>{});
    const int32_t activeIndex = sceneToMakeActive;

    // Bundle releases wait from here until the end of the routine, so those asked for while scenes
    // close do not run in the middle of the load.
    ContentBundleManager::m_AllowBundleUnloads = false;
    // Awaited in full, so the old scenes disappear only once the panel covers them.
    co_await FadeToAlpha(1.0f, fadeInTime, fadeInCurve);

    // Unloading changes the set of open scenes, so the loop walks a list taken beforehand, from
    // its end to its start.
    const std::vector<engine::Scene> open = SceneReference::GetOpenScenes();
    for (auto scene = open.rbegin(); scene != open.rend(); ++scene)
    {
        // The screen's own scene stays whatever its name: unloading it would end this routine.
        if (!scene->IsValid() || !ShouldBeDestroyed(*scene) || *scene == GetGameObject()->GetScene())
            continue;
        // Copied first, because the scene can no longer be asked for its name once it is unloaded,
        // and the bundle is released only after that.
        const std::string name = scene->GetName();
        if (std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(*scene))
        {
            while (!unload->IsDone())
                co_await engine::NextFrame{};
        }
        UnloadBundleForScene(name);
    }
    co_await engine::NextFrame{};

    if (engine::Ref<engine::ShaderVariantCollection> shaders = MemoryShadersToWarmUp(group))
    {
        co_await engine::NextFrame{};
        // Looked up again after the wait, as the collection may have gone in the meantime.
        if (engine::ShaderVariantCollection* collection = shaders.Get())
            collection->WarmUp();
    }

    // The globals come before the group, so scenes of the group can count on them when they start.
    co_await LoadGlobalsScene();
    co_await engine::NextFrame{};

    // Objects marked for deletion go before unused assets are dropped, and both steps come before
    // the group loads, so leftovers are not held beside the new scenes.
    for (const engine::Ref<engine::GameObject>& doomed : deleteDuringLoad)
    {
        if (engine::GameObject* object = doomed.Get())
            engine::Object::Destroy(object);
    }
    (void)engine::Resources::UnloadUnusedAssets();
    co_await engine::NextFrame{};
    // The engine has no collector to run; the frame keeps the step's timing.
    co_await engine::NextFrame{};

    const float bundlesStarted = engine::Time::GetRealtimeSinceStartup();
    co_await LoadBundles(group);
    // Time spent on bundles counts towards the minimum. With a minimum of 3 seconds and 1.2 spent,
    // 1.8 remain for the scene loads; with 4 spent the result is 0, not -1.
    const float remaining =
        std::max(0.0f, minimumLoadTime - (engine::Time::GetRealtimeSinceStartup() - bundlesStarted));
    if (loadAllScenesTogether)
        co_await LoadAllScenesParallel(group, activeIndex, remaining);
    else
        co_await LoadAllScenesSequential(group, activeIndex, remaining);

    // Both announcements come before the fade-out, so what listeners set up is done while the
    // panel still hides it.
    EventExtensions::CallSafe(OnLoadSceneFinished, group);
    AnnounceLoadedHolm(group);
    co_await FadeToAlpha(0.0f, fadeOutTime, fadeOutCurve);

    (void)engine::SceneManager::UnloadSceneAsync(GetGameObject()->GetScene());
    // The unload above is only requested and not awaited: the lines from here on run in the same
    // step, before the routine's own scene can go.
    ContentBundleManager::m_AllowBundleUnloads = true;
    // Cleared before the final event, so a listener may ask for the next load straight away.
    scenesToLoad.reset();
    loadingRoutine = {};
    EventExtensions::CallSafe(OnLoadingCompletelyFinished);
}

engine::Routine GameLoadingScreen::FadeToAlpha(float alpha, float duration, engine::AnimationCurve curve)
{
    const float start = fadeGroup ? fadeGroup->alpha : 0.0f;
    float elapsed = 0.0f;
    while (true)
    {
        // Tested before time is added, so one extra pass writes the exact target. With a duration
        // of 0.5 and frames of 0.25 the curve is read at 0.5 and 1, then the third pass sets
        // `alpha` itself. A duration of 0 takes that last pass at once and never divides.
        const bool last = !(elapsed < duration);
        float value = alpha;
        if (!last)
        {
            elapsed += engine::Time::GetDeltaTime();
            value = engine::Mathf::Lerp(start, alpha, curve.Evaluate(elapsed / duration));
        }
        if (engine::CanvasGroup* group = fadeGroup.Get())
            group->alpha = value;
        // The animator receives the target from the first frame on, while the group's alpha moves
        // there gradually.
        if (engine::Animator* spinner = spinnerAnimator.Get())
            spinner->SetFloat(kAlphaParameter, alpha);
        co_await engine::NextFrame{};
        if (last)
            co_return;
    }
}

engine::Routine GameLoadingScreen::LoadGlobalsScene()
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
    {
        engine::LogError("No level catalogue is registered: the globals scene is unknown");
        co_return;
    }
    // A globals scene left open by an earlier load is kept, and its event is not raised again.
    if (catalogue->globals.IsSceneOpen())
        co_return;
    const std::string name = catalogue->globals.sceneName;
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneLoader::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!load)
        co_return;
    while (!load->IsDone())
        co_await engine::NextFrame{};
    // A finished operation does not prove that the scene is there, so the event depends on the
    // scene itself.
    if (engine::SceneManager::GetSceneByName(name).IsLoaded())
        EventExtensions::CallSafe(OnGlobalSceneLoaded);
}

engine::Routine GameLoadingScreen::LoadBundles(std::vector<AssetBundleSceneReference> group)
{
    engine::LogMessage("Loading From Asset Bundles");
    const float count = static_cast<float>(group.size());
    for (size_t index = 0; index < group.size(); ++index)
    {
        if (!group[index].HasAssetBundle())
            continue;
        Show(loadingProgressDisplay2, static_cast<float>(index) / count);
        std::shared_ptr<engine::AsyncOperation> load = group[index].LoadAssetBundle();
        while (load && !load->IsDone())
        {
            // Each scene owns an equal share of the bar. In a group of four, the second scene at
            // half progress shows 0.25 + 0.125 = 0.375. An empty group never enters the loop, so
            // `count` is not 0 here.
            Show(loadingProgressDisplay2, static_cast<float>(index) / count + load->GetProgress() / count);
            co_await engine::NextFrame{};
        }
    }
}

engine::Routine GameLoadingScreen::LoadAllScenesSequential(std::vector<AssetBundleSceneReference> group,
                                                           int32_t activeIndex, float minimumTime)
{
    Show(sceneLoadingProgress, 0.0f);
    float loadTime = 0.0f;
    const size_t count = group.size();
    for (size_t index = 0; index < count; ++index)
    {
        const AssetBundleSceneReference& scene = group[index];
        const bool isLast = index + 1 == count;
        loadTime += engine::Time::GetDeltaTime();
        std::shared_ptr<engine::AsyncOperation> load = scene.LoadAsync(engine::LoadSceneMode::Additive);
        // A scene whose load cannot begin is skipped, including the step that would make it
        // active.
        if (!load)
            continue;
        // Only the last scene is held back. The earlier ones must activate for their loads to
        // finish and let the loop go on, while the last keeps the screen up until the minimum time
        // has passed.
        bool allowed = !isLast;
        load->SetAllowSceneActivation(allowed);
        engine::LogMessageFormat("SceneManager.LoadSceneAsync({0}, allow:{1}) : {2}", scene.ToString(),
                                 allowed, loadTime);
        while (!load->IsDone())
        {
            co_await engine::NextFrame{};
            Show(sceneLoadingProgress,
                 (static_cast<float>(index) + load->GetProgress()) / static_cast<float>(count));
            loadTime += engine::Time::GetDeltaTime();
            // The time runs over the whole group, so slow early scenes use up the minimum. With a
            // minimum of 0 the first frame of positive length releases the scene.
            if (isLast && !allowed && loadTime > minimumTime)
            {
                engine::LogMessageFormat("Loading({0})..  time {1} > {2}", scene.ToString(), loadTime,
                                         minimumTime);
                allowed = true;
                load->SetAllowSceneActivation(true);
            }
        }
        co_await engine::NextFrame{};
        // Done only after the load has finished and one more frame has passed, as a scene must be
        // loaded before it can be active.
        if (static_cast<int32_t>(index) == activeIndex)
            MakeActive(scene.sceneName);
    }
    Show(sceneLoadingProgress, 1.0f);
}

engine::Routine GameLoadingScreen::LoadAllScenesParallel(std::vector<AssetBundleSceneReference> group,
                                                         int32_t activeIndex, float minimumTime)
{
    Show(sceneLoadingProgress, 0.0f);
    std::vector<std::shared_ptr<engine::AsyncOperation>> loads;
    for (const AssetBundleSceneReference& scene : group)
    {
        if (std::shared_ptr<engine::AsyncOperation> load = scene.LoadAsync(engine::LoadSceneMode::Additive))
        {
            // Every load is held, so that no scene starts before the others are ready.
            load->SetAllowSceneActivation(false);
            loads.push_back(std::move(load));
        }
    }
    float loadTime = 0.0f;
    while (loadTime < minimumTime)
    {
        loadTime += engine::Time::GetDeltaTime();
        co_await engine::NextFrame{};
    }
    // With no loads the polling loop is skipped, which also keeps the average below from dividing
    // by 0.
    bool allReady = loads.empty();
    while (!allReady)
    {
        allReady = true;
        float sum = 0.0f;
        for (const std::shared_ptr<engine::AsyncOperation>& load : loads)
        {
            // A held load stops short of done, so readiness is judged by its progress; waiting for
            // IsDone alone would never end here.
            if (!load->IsDone() && load->GetProgress() < ENGINE_LOAD_READY_PERCENT)
                allReady = false;
            sum += load->GetProgress();
            // One frame passes for each load, so a pass over three loads takes three frames before
            // the bar moves.
            co_await engine::NextFrame{};
        }
        Show(sceneLoadingProgress, sum / static_cast<float>(loads.size()));
    }
    // All are released before any is awaited; waiting inside this loop would hold back the later
    // ones.
    for (const std::shared_ptr<engine::AsyncOperation>& load : loads)
        load->SetAllowSceneActivation(true);
    for (const std::shared_ptr<engine::AsyncOperation>& load : loads)
    {
        while (!load->IsDone())
            co_await engine::NextFrame{};
    }
    Show(sceneLoadingProgress, 1.0f);
    // The index counts positions in `group`, not in `loads`, which lacks the scenes that failed to
    // begin. An index outside the group leaves the active scene unchanged.
    if (activeIndex >= 0 && static_cast<size_t>(activeIndex) < group.size())
        MakeActive(group[static_cast<size_t>(activeIndex)].sceneName);
}

engine::Ref<engine::ShaderVariantCollection> GameLoadingScreen::MemoryShadersToWarmUp(
    const std::vector<AssetBundleSceneReference>& group)
{
    const HolmData* holm = lastHolmRequested();
    const MemorySequenceData* memory = holm ? holm->memory() : nullptr;
    engine::ShaderVariantCollection* shaders = memory ? memory->shadersToPreloadForSequence.Get() : nullptr;
    if (!shaders || shaders->IsWarmedUp())
        return nullptr;
    // The last requested level may stem from an earlier request, since loads of the map or the
    // intro do not replace it. Its shaders are warmed only if its constellation is really part of
    // this group.
    const bool constellationInGroup =
        std::any_of(group.begin(), group.end(),
                    [memory](const AssetBundleSceneReference& scene)
                    { return scene.sceneName == memory->constellationSceneRef.sceneName; });
    return constellationInGroup ? shaders : nullptr;
}

void GameLoadingScreen::AnnounceLoadedHolm(const std::vector<AssetBundleSceneReference>& group)
{
    // A memory's constellation announces the level of its group itself when it starts; a level loaded
    // without one is announced here, once, as opened directly.
    if (!engine::FindObjectsOfType<HolmConstellation>(true).empty())
        return;
    for (const AssetBundleSceneReference& scene : group)
    {
        HolmData* holm = SceneLoaderManager::GetHolmBySceneName(scene.sceneName);
        // Scenes that belong to no level, or that failed to open, are passed over; the first open
        // level is announced and ends the search.
        if (holm && holm->sceneRef.IsSceneOpen())
        {
            EventExtensions::CallSafe(HolmConstellation::OnLoadedNewHolm, holm,
                                      HolmConstellation::LoadState::Direct);
            return;
        }
    }
}

void GameLoadingScreen::Show(const engine::Ref<ManualAnimation>& display, float progress)
{
    // `progress` places the animation directly at that fraction of its length; an unset display is
    // ignored.
    if (ManualAnimation* target = display.Get())
        target->normalisedPlayTime = progress;
}

void GameLoadingScreen::MakeActive(const std::string& sceneName)
{
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    // If the scene failed to load, the current active scene stays in place.
    if (scene.IsLoaded())
        engine::SceneManager::SetActiveScene(scene);
}

}  // namespace holms
