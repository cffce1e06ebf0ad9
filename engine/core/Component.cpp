/*
 * Forwards a component's transform, name, tag and destruction to the scene object that owns it,
 * and falls back to the component's own values, or to null or the default tag, while it is
 * unattached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/internal/Lifecycle.h"

namespace engine
{
Transform* Component::GetTransform() const
{
    return gameObject ? gameObject->GetTransform() : nullptr;
}

const std::string& Component::GetName() const
{
    return gameObject ? gameObject->GetName() : Object::GetName();
}

void Component::SetName(std::string value)
{
    if (gameObject)
        gameObject->SetName(std::move(value));
    else
        Object::SetName(std::move(value));
}

const std::string& Component::GetTag() const
{
    // Made once and never freed, so the reference handed out stays good even while other statics
    // are being destroyed.
    static const std::string* untagged = new std::string(GameObject::kUntagged);
    return gameObject ? gameObject->GetTag() : *untagged;
}

bool Component::CompareTag(std::string_view tag) const
{
    return GetTag() == tag;
}

void Component::DestroyNow()
{
    if (gameObject)
        internal::Lifecycle::DestroyComponent(this);
    else
        Object::DestroyNow();
}

}  // namespace engine
