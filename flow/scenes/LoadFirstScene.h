#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "flow/levels/LevelSequenceList.h"

namespace holms
{
/// The boot scene's loader: brings the process from launch to the start menu. At its start it shows
/// the progress slider at 0, initialises localisation (on Android a failure, a missing expansion file,
/// shows an alert that sends the player to the store page and quits), initialises the level catalogue
/// and applies the China switches; then its boot routine runs one step a frame: the boot audio, the
/// "Globals" scene, the shader warm-up (yielding a frame whenever more than 1/31 s of real time has
/// passed), the outline-glow shaders, the rest of the minimum boot time, and finally the loading screen
/// is asked for the intro scene, which closes the boot scene.
class LoadFirstScene : public engine::Behaviour
{
public:
    void Start() override;

    /// The slider takes `progress` and the canvas group the alpha `alphaGradient(progress)`, each when
    /// set.
    void ShowProgress(float progress);
    /// The warm-up's slider rule after `yields` slow frames at collection `index` of `count`: nothing
    /// before 5 slow frames, then a ramp over the next 5 (shown only past a third of the way), then the
    /// plain progress.
    void UpdateWarmUpProgress(int yields, int index, int count);

    template <class V>
    void Fields(V& v)
    {
        v("delay", delay);
        v("levelSequenceList", levelSequenceList);
        v("loadAssetBundles", loadAssetBundles);
        v("demo_loadAssetBundles", demo_loadAssetBundles);
        v("delayForChina", delayForChina);
        v("enableForChina", enableForChina);
        v("disableForChina", disableForChina);
        v("missingObbTitle", missingObbTitle);
        v("missingObbDescription", missingObbDescription);
        v("missingObbActionOK", missingObbActionOK);
        v("highlightingShadersBlurCutComposite", highlightingShadersBlurCutComposite);
        v("highlighterOpaqueShader", highlighterOpaqueShader);
        v("highlighterTransparentShader", highlighterTransparentShader);
        v("shadersToLoad", shadersToLoad);
        v("slider", slider);
        v("loadingAlpha", loadingAlpha);
        v("alphaGradient", alphaGradient);
    }

    /// Real seconds after which a warm-up slice yields a frame: 1/31 s.
    static constexpr float MAX_WARMUP_SLICE = 0.032258064f;
    /// Slow warm-up frames before the slider shows anything.
    static constexpr int WARMUP_YIELD_THRESHOLD = 5;
    /// Where the missing-data alert sends the player.
    static constexpr const char* STORE_PAGE_URL = "market://details?id=com.quillhouse.holms";

    /// Minimum boot time in seconds, counted from the creation of the boot audio.
    float delay = 0.0f;
    engine::Ref<LevelSequenceList> levelSequenceList;
    /// Bundles loaded at boot when content bundles are in use (they never are in this build).
    std::vector<std::string> loadAssetBundles;
    std::vector<std::string> demo_loadAssetBundles;
    /// Minimum boot time of a Chinese start.
    float delayForChina = 6.5f;
    std::vector<engine::Ref<engine::GameObject>> enableForChina;
    std::vector<engine::Ref<engine::GameObject>> disableForChina;
    std::string missingObbTitle;
    std::string missingObbDescription;
    std::string missingObbActionOK;
    /// The outline glow's shaders, by name.
    std::vector<std::string> highlightingShadersBlurCutComposite;
    std::string highlighterOpaqueShader;
    std::string highlighterTransparentShader;
    std::vector<engine::Ref<engine::ShaderVariantCollection>> shadersToLoad;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::CanvasGroup> loadingAlpha;
    engine::AnimationCurve alphaGradient = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

private:
    void InitialiseLocalisation();
    /// Sets the China objects; true for a Chinese start.
    bool ApplyChinaSwitches();
    engine::Routine Boot(float minimumTime);
};

}  // namespace holms
