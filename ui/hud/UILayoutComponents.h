#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localisation/LocalisedUIText.h"

namespace holms
{
/// Keeps a rectangle's y anchors where they would be without its target's clamping: every frame they
/// are scaled by the inverse of the target's y span.
class CanvasUndoClamping : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("targetRect", targetRect);
        v("myRect", myRect);
        v("minY", minY);
        v("maxY", maxY);
    }

    engine::Ref<engine::RectTransform> targetRect;
    engine::Ref<engine::RectTransform> myRect;
    float minY = 1.0f;
    float maxY = 0.2f;

private:
    bool reportedFlatTarget = false;
};

/// Grows a text's box by line: preferred height = `baseHeight` + line breaks × `addHeightPerLine`.
/// With `skipNewLinesInLandscape` the text flows as one paragraph in landscape and keeps its breaks in
/// portrait.
class UIUpdateTextLayoutForNewlines : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("text", text);
        v("layout", layout);
        v("baseHeight", baseHeight);
        v("addHeightPerLine", addHeightPerLine);
        v("skipNewLinesInLandscape", skipNewLinesInLandscape);
    }

    engine::Ref<LocalisedUIText> text;
    engine::Ref<engine::LayoutElement> layout;
    float baseHeight = 100.0f;
    float addHeightPerLine = 20.0f;
    bool skipNewLinesInLandscape = false;

private:
    void ApplyNewLineRule();
    void OnTextUpdated();

    engine::Ref<LocalisedUIText> listenedTo;
    bool listeningToResolution = false;
};

/// When enabled, makes its texts rebuild their glyphs; without a list, the texts on and below its
/// object, found once.
class RelayoutTextOnEnable : public engine::Behaviour
{
public:
    void OnEnable() override;

    template <class V>
    void Fields(V& v)
    {
        v("texts", texts);
    }

    std::vector<engine::Ref<engine::Text>> texts;
};

}  // namespace holms
