#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/SceneReference.h"

namespace holms
{
class HolmData;

/// The build-variant switches, referenced by the level catalogue. This build is never a demo: the demo
/// fields are carried for the data, only the China switch and the reset countdown are read.
class DemoBuildData : public engine::DataAsset
{
public:
    static constexpr bool IsDemoBuild = false;

    /// The registered asset; when none is registered, the catalogue's, which then becomes the
    /// registered one. Null without either.
    static DemoBuildData* instance();
    /// Registers this asset when none is registered; later calls do nothing.
    void Init();
    /// The registered asset's China switch; false without one.
    static bool IsChinaBuild();

    template <class V>
    void Fields(V& v)
    {
        v("ChinaMOCBuild", ChinaMOCBuild);
        v("demoLoadingScreen", demoLoadingScreen);
        v("lastHolm", lastHolm);
        v("doThankyouAfterLastHolm", doThankyouAfterLastHolm);
        v("thankyouScene", thankyouScene);
        v("demoHolms", demoHolms);
        v("finalHolms", finalHolms);
        v("disableGameCenterForDemo", disableGameCenterForDemo);
        v("DoResetCountdown", DoResetCountdown);
    }

    bool ChinaMOCBuild = false;
    SceneReference demoLoadingScreen;
    engine::Ref<HolmData> lastHolm;
    bool doThankyouAfterLastHolm = true;
    AssetBundleSceneReference thankyouScene;
    std::vector<engine::Ref<HolmData>> demoHolms;
    std::vector<engine::Ref<HolmData>> finalHolms;
    bool disableGameCenterForDemo = true;
    /// The idle pause starts the countdown that resets the game.
    bool DoResetCountdown = true;

private:
    static engine::Ref<DemoBuildData>& Registered();
};

}  // namespace holms
