#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "rendering/effects/PostProcessingEnum.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/text/UIFormatLabel.h"

namespace holms
{
/// A debug button that steps the screen-effects mask or the engine's quality level in a ring, and says
/// which setting and value it stands at.
class OptionsDebugToggle : public engine::Behaviour
{
public:
    enum class ToggleWhat : int32_t
    {
        PostProcessingEnum = 0,
        QualitySettings = 1,
    };

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override { UpdateLabels(); }

    void UpdateLabels();
    void OnClick();

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("title", title);
        v("subtitle", subtitle);
        v("toggleWhichSetting", toggleWhichSetting);
        v("postProcessing", postProcessing);
        v("qualityLevel", qualityLevel);
        v("canvasParent", canvasParent);
    }

    engine::Ref<engine::Button> button;
    UIFormatLabel title;
    UIFormatLabel subtitle;
    ToggleWhat toggleWhichSetting = ToggleWhat::PostProcessingEnum;
    holms::PostProcessingEnum postProcessing = holms::PostProcessingEnum::MAX_COUNT;
    int32_t qualityLevel = 2;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

private:
    bool started = false;
};
ENUM_NAMES(OptionsDebugToggle::ToggleWhat, PostProcessingEnum, QualitySettings)

/// Scene data of the options scenes; no behaviour.
class OptionsDebugPanel : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("debugOptionsPanelBlueprint", debugOptionsPanelBlueprint);
        v("parent", parent);
        v("selectionCtrl", selectionCtrl);
    }

    engine::Ref<engine::Object> debugOptionsPanelBlueprint;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Object> selectionCtrl;
};

/// A marker of the options scenes; no fields and no behaviour.
class OptionsMenu : public engine::Behaviour
{
};

}  // namespace holms
