#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace holms
{
/// Mirrors a pressed and an interactive state into animator bools, for scene state machines and
/// animations.
class UIButton : public engine::Behaviour
{
public:
    bool pressed() const { return _pressed; }
    void pressed(bool value);
    bool interactive() const { return _interactive; }
    void interactive(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("_pressed", _pressed);
        v("_interactive", _interactive);
        v("animator", animator);
        v("boolPressed", boolPressed);
        v("boolInteractive", boolInteractive);
    }

    bool _pressed = false;
    bool _interactive = false;
    engine::Ref<engine::Animator> animator;
    int32_t boolPressed = 0;
    int32_t boolInteractive = 0;
};

/// Shows a slider's value as a row of on and off characters.
class UITextSlider : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("slider", slider);
        v("onChar", onChar);
        v("offChar", offChar);
        v("totalCount", totalCount);
        v("onText", onText);
        v("offText", offText);
        v("container", container);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("totalCount", totalCount, 0, kMaxCount); }
    /// Pips walked on every change of the value.
    static constexpr int32_t kMaxCount = 1000;

    engine::Ref<engine::Slider> slider;
    /// One character each.
    std::string onChar = "|";
    std::string offChar = "|";
    int32_t totalCount = 0;
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;
    engine::Ref<engine::RectTransform> container;

    /// How often the container's layout was rebuilt (nothing is laid out headless).
    int containerLayoutCount = 0;

private:
    void OnValueChanged(float value);
};

/// A colour carried by scene data; no behaviour.
class ColouredLabel : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("colour", colour);
    }

    engine::Color32 colour;
};

/// A marker of scene data; no fields and no behaviour.
class UIButterfliesTarget : public engine::Behaviour
{
};

}  // namespace holms
