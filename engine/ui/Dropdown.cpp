/*
 * Keeps a chosen index within a list of options and builds the open list as live UI objects. Show
 * creates the list, its content, one toggle per option and last the blocker, through virtual steps
 * a derived control can replace. A toggle change leads to ChooseOption, a click on the blocker to
 * Hide, and both end in RemoveList, which drops every handle that Show filled. Scrolling calls
 * PlaceContent to move the content within the view.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine
{
namespace
{
// The list draws above the rest of the UI and its blocker just below it, as the platform's do.
constexpr int kListSortingOrder = 30000;

RectTransform* RectOf(GameObject* object)
{
    RectTransform* rect = object->GetComponent<RectTransform>();
    return rect ? rect : object->AddComponent<RectTransform>();
}

void DrawAbove(GameObject* object, int sortingOrder)
{
    auto* canvas = object->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

// Moves in the plane only; the depth stays as it was.
void SetPosition2D(Transform* transform, Vector2 position)
{
    transform->SetPosition(Vector3(position.x, position.y, transform->GetPosition().z));
}
}  // namespace

// With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is handled first because std::clamp
// needs a lower bound no greater than the upper.
int Dropdown::Clamped(int index) const
{
    if (options.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index)
{
    const int clamped = Clamped(index);
    if (clamped == value)
        return;
    // Stored before the event, so a listener that reads the value gets the new one.
    value = clamped;
    RefreshShownValue();
    onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (expanded || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Set before anything is built, so a nested Show returns at once.
    expanded = true;
    list.Reset(CreateDropdownList());
    scroll.Reset(list->GetComponent<ScrollRect>());
    GameObject* content = GameObject::Create("Content", list->GetTransform());
    RectTransform* contentRect = RectOf(content);
    // With the pivot at the top left, the content grows right and down from its position.
    contentRect->pivot = Vector2(0.0f, 1.0f);
    scroll->content.Reset(contentRect);

    const RectTransform* own = GetGameObject()->GetComponent<RectTransform>();
    const float width = own ? own->RectSize().x : 0.0f;
    const int count = static_cast<int>(options.size());
    contentRect->sizeDelta = Vector2(width, itemHeight * static_cast<float>(count));
    RectTransform* listRect = RectOf(list.Get());
    listRect->pivot = Vector2(0.0f, 1.0f);
    listRect->sizeDelta = Vector2(width, std::min(listHeight, contentRect->sizeDelta.y));
    // Below the dropdown, left edges aligned.
    const Vector3 at = GetTransform()->GetPosition();
    const Vector2 corner = own ? Vector2(at.x, at.y) + own->RectPosition() : Vector2(at.x, at.y);
    SetPosition2D(list->GetTransform(), corner);
    // The listener is added only after this first position is set, so the first placement is
    // called directly.
    scroll->verticalNormalizedPosition(1.0f);
    PlaceContent();
    scroll->onValueChanged.Add(list.Get(), [this](Vector2) { PlaceContent(); });

    Toggle* chosen = nullptr;
    for (int i = 0; i < count; ++i)
    {
        Toggle* item = CreateItem(content->GetTransform(), i);
        RectTransform* itemRect = RectOf(item->GetGameObject());
        // With 3 items 20 high, the centres lie at 50, 30 and 10 above the content's lower edge.
        itemRect->anchorMin = itemRect->anchorMax = Vector2(0.0f, 0.0f);
        itemRect->sizeDelta = Vector2(width, itemHeight);
        // Stacked from the top, each pivot at its centre, measured from the content's lower edge.
        itemRect->anchoredPosition =
            Vector2(width * 0.5f, itemHeight * (static_cast<float>(count - 1 - i) + 0.5f));
        const Vector3 contentAt = content->GetTransform()->GetPosition();
        SetPosition2D(item->GetTransform(), Vector2(contentAt.x, contentAt.y - contentRect->sizeDelta.y) +
                                                itemRect->anchoredPosition);
        // Set silently and before the listener is added, so building the list chooses nothing.
        item->SetIsOnWithoutNotify(i == value);
        // The toggle's new state is ignored: picking the option already on turns it off, yet still
        // closes the list, and SetValue raises nothing for the unchanged index.
        item->onValueChanged.Add(item, [this, i](bool) { ChooseOption(i); });
        if (!items.empty())
        {
            // Copied from the previous item so that its link upwards survives when the link down
            // is added.
            Navigation down = items.back()->GetNavigation();
            down.mode = Navigation::Mode::Explicit;
            down.selectOnDown.Reset(item);
            items.back()->SetNavigation(down);
            Navigation up;
            up.mode = Navigation::Mode::Explicit;
            up.selectOnUp.Reset(items.back());
            item->SetNavigation(up);
        }
        else
        {
            Navigation none;
            none.mode = Navigation::Mode::Explicit;
            item->SetNavigation(none);
        }
        items.push_back(item);
        if (i == value)
            chosen = item;
    }
    // Selected once the items are linked; with no options there is nothing to select.
    if (chosen)
        chosen->Select();
    blocker.Reset(CreateBlocker());
}

void Dropdown::Hide()
{
    if (!expanded)
        return;
    RemoveList();
    Select();
}

void Dropdown::OnDisable()
{
    if (expanded)
        RemoveList();
    Selectable::OnDisable();
}

// The item pointers are plain ones into the list's objects, so they are cleared along with it. The
// blocker has no parent and must be destroyed separately.
void Dropdown::RemoveList()
{
    expanded = false;
    if (GameObject* shown = blocker.Get())
        DestroyBlocker(shown);
    blocker.Reset(nullptr);
    if (GameObject* shown = list.Get())
        DestroyDropdownList(shown);
    list.Reset(nullptr);
    scroll.Reset(nullptr);
    items.clear();
}

void Dropdown::PlaceContent()
{
    ScrollRect* view = scroll.Get();
    RectTransform* content = view ? view->content.Get() : nullptr;
    if (!content)
        return;
    const RectTransform* viewRect = view->GetGameObject()->GetComponent<RectTransform>();
    // Content 200 high in a view of 150 overflows by 50: position 1 lifts it by 0, 0.5 by 25 and 0
    // by 50. Content that fits never moves.
    const float overflow = std::max(0.0f, content->RectSize().y - (viewRect ? viewRect->RectSize().y : 0.0f));
    // At position 1 the content's top meets the view's; lower positions move it up.
    const Vector3 top = view->GetTransform()->GetPosition();
    SetPosition2D(content->GetTransform(),
                  Vector2(top.x, top.y + (1.0f - view->verticalNormalizedPosition()) * overflow));
}

GameObject* Dropdown::CreateDropdownList()
{
    GameObject* made = GameObject::Create("Dropdown List", GetTransform());
    made->AddComponent<ScrollRect>();
    DrawAbove(made, kListSortingOrder);
    return made;
}

Toggle* Dropdown::CreateItem(Transform* content, int index)
{
    GameObject* made = GameObject::Create(
        "Item " + std::to_string(index) + ": " + options[static_cast<size_t>(index)].text, content);
    made->AddComponent<Image>();
    return made->AddComponent<Toggle>();
}

GameObject* Dropdown::CreateBlocker()
{
    GameObject* made = GameObject::Create("Blocker");
    DrawAbove(made, kListSortingOrder - 1);
    RectTransform* rect = RectOf(made);
    // A lower-left pivot placed at the origin makes the rectangle span the screen from corner to
    // corner.
    rect->pivot = Vector2(0.0f, 0.0f);
    rect->sizeDelta =
        Vector2(static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight()));
    SetPosition2D(made->GetTransform(), Vector2(0.0f, 0.0f));
    made->AddComponent<Image>()->color = Color::Clear();
    made->AddComponent<Button>()->onClick.Add(made, [this] { Hide(); });
    return made;
}

void Dropdown::DestroyBlocker(GameObject* target)
{
    Object::Destroy(target);
}

void Dropdown::DestroyDropdownList(GameObject* target)
{
    Object::Destroy(target);
}

// The value changes first, so onValueChanged listeners run while the list is still open.
void Dropdown::ChooseOption(int index)
{
    SetValue(index);
    Hide();
}

// Neither raises the event nor refreshes the shown value; the index returns to 0, the value used
// when there are no options.
void Dropdown::ClearOptions()
{
    options.clear();
    value = 0;
}

// Appends without touching the chosen index; a list already open keeps its items until it is shown
// again.
void Dropdown::AddOptions(const std::vector<OptionData>& added)
{
    options.insert(options.end(), added.begin(), added.end());
}

}  // namespace engine
