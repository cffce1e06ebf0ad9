/*
 * Maintains an invisible hit box under the dropdown, with dimensions taken from the rectangles of
 * the whole row. Update first makes sure that the rectangle list, the dropdown's rectangle and the
 * hit box exist, then measures again, so size changes are followed.
 */
#include "ui/widgets/MenuDropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace holms
{
engine::Dropdown* MenuDropdown::dropdown()
{
    if (!_dropdown)
        _dropdown.Reset(GetGameObject()->GetComponentInChildren<engine::Dropdown>(true));
    return _dropdown.Get();
}

void MenuDropdown::EnsureCreated()
{
    // Collected once and kept while not empty, so rectangles added to the row later are not
    // measured.
    if (localRectTransforms.empty())
    {
        for (engine::RectTransform* rect :
             GetGameObject()->GetComponentsInChildren<engine::RectTransform>(false))
            localRectTransforms.emplace_back(rect);
    }
    engine::Dropdown* shown = dropdown();
    // Nothing is created without a dropdown; the next Update tries again.
    if (!shown)
        return;
    if (!dropdownRectTransform)
        dropdownRectTransform.Reset(shown->GetGameObject()->GetComponent<engine::RectTransform>());
    if (!dropdownHitBoxTransform)
    {
        engine::GameObject* hitBox = engine::GameObject::Create("hitBoxObject", shown->GetTransform());
        auto* image = hitBox->AddComponent<engine::Image>();
        // Clear colour keeps the image unseen, while the raycast target flag lets it catch the
        // pointer.
        image->color = engine::Color::Clear();
        image->raycastTarget = true;
        image->SetSprite(nullptr);
        engine::Transform* transform = hitBox->GetTransform();
        transform->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        transform->SetLocalRotation(engine::QuaternionIdentity());
        auto* rect = hitBox->AddComponent<engine::RectTransform>();
        rect->anchorMin = engine::Vector2(0.0f, 0.0f);
        rect->anchorMax = engine::Vector2(1.0f, 1.0f);
        dropdownHitBoxTransform.Reset(rect);
    }
}

void MenuDropdown::Update()
{
    EnsureCreated();
    engine::RectTransform* hitBox = dropdownHitBoxTransform.Get();
    const engine::RectTransform* dropdownRect = dropdownRectTransform.Get();
    if (!hitBox || !dropdownRect)
        return;
    hitBox->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    float width = 0.0f;
    float height = 0.0f;
    for (const engine::Ref<engine::RectTransform>& rect : localRectTransforms)
    {
        // Skips empty references, and the hit box itself, whose own size would otherwise feed back
        // into the measurement.
        if (!rect || rect.Get() == hitBox)
            continue;
        // Width and height are maximised separately and may come from different rectangles.
        width = std::max(width, rect->RectSize().x);
        height = std::max(height, rect->RectSize().y);
    }
    // The dropdown's share of the tallest height: 40 against 80 gives a pivot of 0.5. Without any
    // measured height it is 0, which avoids dividing by zero.
    const float pivotY = height > 0.0f ? dropdownRect->RectSize().y / height : 0.0f;
    hitBox->pivot = engine::Vector2(dropdownRect->pivot.x, pivotY);
    hitBox->sizeDelta = engine::Vector2(width, height);
}

}  // namespace holms
