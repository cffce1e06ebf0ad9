/*
 * Holds three independent layout helpers. CanvasUndoClamping recomputes its anchors each frame
 * from another rectangle. UIUpdateTextLayoutForNewlines works by events: a resolution change may
 * alter the label's line-break rule, and a text update resizes the layout element.
 * RelayoutTextOnEnable acts only when its object is enabled.
 */
#include "ui/hud/UILayoutComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "foundation/text/StringUtils.h"
#include "platform/DeviceUtils.h"
#include "platform/ResolutionManager.h"

namespace holms
{
void CanvasUndoClamping::Update()
{
    const engine::RectTransform* target = targetRect.Get();
    engine::RectTransform* mine = myRect.Get();
    if (!target || !mine)
        return;
    const float span = target->anchorMax.y - target->anchorMin.y;
    if (std::fabs(span) < 1e-6f)
    {
        if (!reportedFlatTarget)
            engine::LogErrorFormat(
                this, "CanvasUndoClamping on {0}: the target spans no height between its anchors",
                GetGameObject()->GetName());
        reportedFlatTarget = true;
        return;
    }
    // Example with the default minY 1 and maxY 0.2: target anchors 0.1 and 0.9 span 0.8, so k is
    // 1.25 and the results are -0.125 and 0.225.
    const float k = 1.0f / span;
    mine->anchorMin.y = -(minY * k * target->anchorMin.y);
    mine->anchorMax.y = maxY * k * target->anchorMax.y;
}

void UIUpdateTextLayoutForNewlines::Start()
{
    LocalisedUIText* label = text.Get();
    if (label)
    {
        label->OnTextUpdated.Add(this, &UIUpdateTextLayoutForNewlines::OnTextUpdated);
        // Remembers the label subscribed to, so that OnDestroy detaches from that one even if text
        // has since been pointed elsewhere.
        listenedTo.Reset(label);
    }
    if (skipNewLinesInLandscape)
    {
        ApplyNewLineRule();
        ResolutionManager::OnResolutionChanged.Add(this, &UIUpdateTextLayoutForNewlines::ApplyNewLineRule);
        listeningToResolution = true;
    }
    // Comes last, once the listener is attached and the line-break rule is set, so the first
    // refresh works with both.
    if (label)
        label->UpdateText();
}

void UIUpdateTextLayoutForNewlines::OnDestroy()
{
    if (LocalisedUIText* label = listenedTo.Get())
        label->OnTextUpdated.Remove(this, &UIUpdateTextLayoutForNewlines::OnTextUpdated);
    listenedTo.Reset();
    if (listeningToResolution)
        ResolutionManager::OnResolutionChanged.Remove(this, &UIUpdateTextLayoutForNewlines::ApplyNewLineRule);
    listeningToResolution = false;
}

void UIUpdateTextLayoutForNewlines::ApplyNewLineRule()
{
    LocalisedUIText* label = text.Get();
    if (!label)
        return;
    const StringUtils::ModifyCase wanted =
        StringUtils::ReplaceNewLines(label->ModifyCase(), !DeviceUtils::IsPortrait());
    // The label is written only when the rule really changes, so a resolution change within the
    // same orientation leaves it alone.
    if (wanted != label->ModifyCase())
        label->ModifyCase(wanted);
}

void UIUpdateTextLayoutForNewlines::OnTextUpdated()
{
    const LocalisedUIText* label = text.Get();
    const engine::Text* graphic = label ? label->GetText() : nullptr;
    engine::LayoutElement* element = layout.Get();
    if (!graphic || !element)
        return;
    const auto lines = std::count(graphic->GetText().begin(), graphic->GetText().end(), '\n');
    // Computed afresh from baseHeight, so repeated updates do not add up: 100 plus two breaks at
    // 20 gives 140.
    element->preferredHeight = baseHeight + static_cast<float>(lines) * addHeightPerLine;
}

void RelayoutTextOnEnable::OnEnable()
{
    if (texts.empty())
    {
        // The found texts stay in the list, so later enables reuse them and do not pick up
        // children added since.
        for (engine::Text* found : GetComponentsInChildren<engine::Text>(true))
            texts.emplace_back(found);
    }
    for (const engine::Ref<engine::Text>& entry : texts)
    {
        if (engine::Text* graphic = entry.Get())
            graphic->FontTextureChanged();
    }
}

}  // namespace holms
