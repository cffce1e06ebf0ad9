#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/PaintBucketSplashColours.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Paints the jumper's shell with the colour of the last paint bucket it passed on its road, and hides the
/// shell until it has passed one. Follows stage time both ways: the bucket is found afresh every frame.
class JumperSplashControl : public engine::Behaviour
{
public:
    void Update() override;

    /// The active bucket whose pin the jumper passed furthest along (a pin must lie beyond offset 0);
    /// none before the first.
    PaintBucketSplashColours* GetLastPassedBucket() const;

    template <class V>
    void Fields(V& v)
    {
        v("jumper", jumper);
        v("splashes", splashes);
        v("findChildName", findChildName);
        v("rendererToPaint", rendererToPaint);
        v("colorsToSetOnJumper", colorsToSetOnJumper);
    }

    engine::Ref<StageTimeObjectController> jumper;
    std::vector<engine::Ref<PaintBucketSplashColours>> splashes;
    /// Authoring only.
    std::string findChildName = "obj_CubeJumper_PaintShell";
    engine::Ref<RendererMaterialProperties> rendererToPaint;
    /// The keys of the shell's colour properties to overwrite.
    std::vector<MaterialBlockProperty> colorsToSetOnJumper;
};

}  // namespace holms
