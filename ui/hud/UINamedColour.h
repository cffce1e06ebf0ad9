#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "rendering/lighting/SceneNamedColour.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/SelectionHelper.h"

namespace holms
{
class ISelectableAccessor;

/// The family of components that colour UI graphics by the names of the level's lighting state. Each
/// applies its colours at start and again after every scene lighting change, and skips missing graphics.
class UINamedColourBase : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// Applies the colours now.
    virtual void UpdateColours() = 0;

private:
    bool started = false;
};

class UINamedColour : public UINamedColourBase
{
public:
    void UpdateColours() override;

    template <class V>
    void Fields(V& v)
    {
        v("graphic", graphic);
        v("colour", colour);
    }

    engine::Ref<engine::Graphic> graphic;
    SceneNamedColour colour;
};

/// The named colour with its alpha replaced.
class UINamedColourWithAlpha : public UINamedColourBase
{
public:
    void UpdateColours() override;

    template <class V>
    void Fields(V& v)
    {
        v("graphic", graphic);
        v("colour", colour);
        v("alpha", alpha);
    }

    engine::Ref<engine::Graphic> graphic;
    SceneNamedColour colour;
    float alpha = 1.0f;
};

class UIMultiNamedColour : public UINamedColourBase
{
public:
    void UpdateColours() override;

    template <class V>
    void Fields(V& v)
    {
        v("graphics", graphics);
        v("colour", colour);
    }

    std::vector<engine::Ref<engine::Graphic>> graphics;
    SceneNamedColour colour;
};

/// Every frame, every graphic gets the blend of two named colours by `blend` (0..1). The named colours
/// are looked up only at start and on lighting changes.
class UIMultiNamedColourBlend : public UINamedColourBase
{
public:
    void UpdateColours() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("graphics", graphics);
        v("colour1", colour1);
        v("colour2", colour2);
        v("colour1Cached", colour1Cached);
        v("colour2Cached", colour2Cached);
        v("blend", blend);
    }

    std::vector<engine::Ref<engine::Graphic>> graphics;
    SceneNamedColour colour1;
    SceneNamedColour colour2;
    engine::Color colour1Cached = engine::Color::White();
    engine::Color colour2Cached = engine::Color::White();
    float blend = 0.0f;
};

/// Drives the `blend` of its blends by a curve that loops every `duration` seconds (scaled time).
class UIAnimatedNamedColourBlend : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("blends", blends);
        v("curve", curve);
        v("duration", duration);
        v("timer", timer);
    }

    std::vector<engine::Ref<UIMultiNamedColourBlend>> blends;
    engine::AnimationCurve curve;
    /// Seconds; above 0.
    float duration = 1.0f;
    float timer = 0.0f;
};

/// A button's colour block from named colours; a name the level lacks keeps the button's own colour.
class UINamedButtonColour : public UINamedColourBase
{
public:
    void UpdateColours() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("normal", normal);
        v("highlighted", highlighted);
        v("disabled", disabled);
        v("pressed", pressed);
        v("editorDebugSelected", editorDebugSelected);
    }

    engine::Ref<engine::Selectable> button;
    SceneNamedColour normal;
    SceneNamedColour highlighted;
    SceneNamedColour disabled;
    SceneNamedColour pressed;
    bool editorDebugSelected = false;
};

/// `selected` while the widget is selected, else `normal`; follows the widget's selection events.
class UINamedSelectionColour : public UINamedColourBase
{
public:
    void Start() override;
    void OnDestroy() override;
    void UpdateColours() override;

    /// The widget as a selection reporter; null when it does not report its selection.
    ISelectableAccessor* Selectable() const;

    template <class V>
    void Fields(V& v)
    {
        v("selectable", selectable);
        v("graphic", graphic);
        v("normal", normal);
        v("selected", selected);
    }

    engine::Ref<engine::Selectable> selectable;
    engine::Ref<engine::Graphic> graphic;
    SceneNamedColour normal;
    SceneNamedColour selected;

private:
    void OnSelectionChanged(ISelectableAccessor* accessor, SelectionHelper::UISelectionState state);

    engine::Ref<engine::Selectable> listenedTo;
};

/// One of four colours by whether its button is selected and whether its option is on.
class UINamedSelectionToggleColour : public UINamedColourBase
{
public:
    void Start() override;
    void OnDestroy() override;
    void UpdateColours() override;

    bool isOn() const { return _isOn; }
    void isOn(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("selectableButton", selectableButton);
        v("graphic", graphic);
        v("normalOn", normalOn);
        v("selectedOn", selectedOn);
        v("normalOff", normalOff);
        v("selectedOff", selectedOff);
        v("_isOn", _isOn);
    }

    engine::Ref<ButtonWithSelection> selectableButton;
    engine::Ref<engine::Graphic> graphic;
    SceneNamedColour normalOn;
    SceneNamedColour selectedOn;
    SceneNamedColour normalOff;
    SceneNamedColour selectedOff;
    bool _isOn = false;

private:
    void OnSelectionChanged(ISelectableAccessor* accessor, SelectionHelper::UISelectionState state);

    engine::Ref<ButtonWithSelection> listenedTo;
};

}  // namespace holms
