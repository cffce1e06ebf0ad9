/*
 * Boots the game: prepares the texts and the level catalogue, switches the region-dependent
 * objects, then starts a routine that opens "Globals", warms the shaders up and asks for the start
 * scene. Localisation has to come before the China switches, because they read the current
 * language, and their answer picks the minimum boot time. The routine yields between its steps, so
 * frames can pass while the progress bar moves.
 */
#include "flow/scenes/LoadFirstScene.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/HighlightingShaders.h"
#include "engine/time/Time.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/scenes/BootAudio.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/TaskRunner.h"
#include "ui/localisation/Localisation.h"
#include "ui/panels/Alert.h"

namespace holms
{
void LoadFirstScene::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    ShowProgress(0.0f);
    InitialiseLocalisation();
    if (LevelSequenceList* catalogue = levelSequenceList.Get())
        catalogue->Init();
    else
        engine::LogError("The boot has no level catalogue", this);
    const bool chinese = ApplyChinaSwitches();
    StartRoutine(Boot(chinese ? delayForChina : delay));
}

void LoadFirstScene::InitialiseLocalisation()
{
    if (engine::Application::GetPlatform() != engine::RuntimePlatform::Android)
    {
        Localisation::Init();
        return;
    }
    if (Localisation::SafeInit())
        return;
    // Without its texts the game cannot run: the expansion file is missing. Send the player to the
    // store to get it, whatever they answer.
    engine::LogMessage("Failed to load Localisation - Probably missing .obb file");
    Alert::ShowInfoAlert(missingObbTitle, missingObbDescription, missingObbActionOK,
                         [](AlertResult)
                         {
                             engine::Application::OpenURL(STORE_PAGE_URL);
                             engine::Application::Quit();
                         });
}

bool LoadFirstScene::ApplyChinaSwitches()
{
    const bool chinaBuild = DemoBuildData::IsChinaBuild();
    const bool chinese = chinaBuild || Localisation::GetLanguage() == GameLanguage::ChineseSimplified;
    for (const engine::Ref<engine::GameObject>& object : enableForChina)
    {
        if (engine::GameObject* target = object.Get())
            target->SetActive(chinese);
    }
    for (const engine::Ref<engine::GameObject>& object : disableForChina)
    {
        if (engine::GameObject* target = object.Get())
            target->SetActive(!chinese);
    }
    // A player who merely uses Simplified Chinese gets the object switches and the China delay; a
    // China build also forces the language and completes the levels.
    if (chinese && chinaBuild)
    {
        // The callback captures its own reference to the catalogue, not this object, so it does
        // not depend on the boot object still existing after the delay.
        engine::Ref<LevelSequenceList> catalogue = levelSequenceList;
        TaskRunner::DoAfterDelay(0.1f,
                                 [catalogue]
                                 {
                                     Localisation::SetLanguage(GameLanguage::ChineseSimplified);
                                     if (const LevelSequenceList* list = catalogue.Get())
                                         list->HackCompleteAllLevels();
                                 });
    }
    return chinese;
}

void LoadFirstScene::ShowProgress(float progress)
{
    if (engine::Slider* bar = slider.Get())
        bar->value = progress;
    if (engine::CanvasGroup* group = loadingAlpha.Get())
        group->alpha = alphaGradient.Evaluate(progress);
}

// The bar stays put until the warm-up has yielded WARMUP_YIELD_THRESHOLD times, so a quick one
// leaves it at zero. Over the next threshold of yields, and only past a third of the list, the
// value is scaled up towards the true progress: at one and a half thresholds with half the list
// done it shows 0.5 * 0.5 = 0.25. The factor would reach 1 at two thresholds, where plain progress
// takes over.
void LoadFirstScene::UpdateWarmUpProgress(int yields, int index, int count)
{
    if (yields < WARMUP_YIELD_THRESHOLD || count <= 0)
        return;
    const float progress = static_cast<float>(index) / static_cast<float>(count);
    if (yields < 2 * WARMUP_YIELD_THRESHOLD)
    {
        if (progress > 0.333f)
            ShowProgress(progress * static_cast<float>(yields - WARMUP_YIELD_THRESHOLD) /
                         static_cast<float>(WARMUP_YIELD_THRESHOLD));
        return;
    }
    ShowProgress(progress);
}

engine::Routine LoadFirstScene::Boot(float minimumTime)
{
    co_await engine::NextFrame{};

    engine::GameObject::Create("BootAudio")->AddComponent<BootAudio>();
    const float bootStart = engine::Time::GetRealtimeSinceStartup();
    co_await GameLoadingScreen::LoadGlobalsScene();
    co_await engine::NextFrame{};

    if (!shadersToLoad.empty())
    {
        const int count = static_cast<int>(shadersToLoad.size());
        int yields = 0;
        float sliceStart = engine::Time::GetRealtimeSinceStartup();
        for (int index = 0; index < count; ++index)
        {
            engine::ShaderVariantCollection* collection = shadersToLoad[static_cast<size_t>(index)].Get();
            // Skipped entries still advance index, so progress follows the position in the list.
            if (!collection || collection->IsWarmedUp())
                continue;
            UpdateWarmUpProgress(yields, index, count);
            collection->WarmUp();
            // The time is checked after a whole collection: small ones share a frame, while a
            // large one can overrun the slice.
            if (engine::Time::GetRealtimeSinceStartup() - sliceStart > MAX_WARMUP_SLICE)
            {
                co_await engine::NextFrame{};
                sliceStart = engine::Time::GetRealtimeSinceStartup();
                ++yields;
            }
        }
        // Inside the loop index stays below count, so progress never reaches 1; a bar that has
        // moved is filled here.
        if (const engine::Slider* bar = slider.Get(); bar && bar->value > 0.0f)
            ShowProgress(1.0f);
        co_await engine::NextFrame{};
    }

    if (!highlightingShadersBlurCutComposite.empty())
        engine::HighlightingShaders::Initialise(highlightingShadersBlurCutComposite, highlighterOpaqueShader,
                                                highlighterTransparentShader);
    co_await engine::NextFrame{};

    // Content bundles are switched off in this build: there are none to load here.

    const float taken = engine::Time::GetRealtimeSinceStartup() - bootStart;
    // Work since bootStart counts towards the minimum: with 3 seconds wanted and 2 taken it waits
    // 1 more, with 4 taken just a frame.
    if (minimumTime > taken)
        co_await engine::WaitForSeconds(minimumTime - taken);
    else
        co_await engine::NextFrame{};

    GameLoadingScreen::LoadStartScene();
}

}  // namespace holms
