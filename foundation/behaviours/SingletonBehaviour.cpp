/*
 * Deals with a singleton component that appears while another is registered: it logs an error
 * naming the holder, the refused type and both scenes, then queues the newcomer's object for
 * destruction.
 */
#include "foundation/behaviours/SingletonBehaviour.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"

namespace holms::singleton_detail
{
std::string ComponentText(const engine::Component* component)
{
    // Without this check, typeid on a dereferenced null pointer to a polymorphic type would throw
    // std::bad_typeid.
    if (!component)
        return {};
    return component->GetName() + " (" + TypeName(typeid(*component)) + ")";
}

void RefuseDuplicate(const engine::Component* registered, engine::Component* refused,
                     const std::string& typeName)
{
    engine::LogErrorFormat(registered, "{0} already exists in scene({1}). Destroying new {2} (in scene {3})",
                           ComponentText(registered), registered->GetGameObject()->GetScene().GetName(),
                           typeName, refused->GetGameObject()->GetScene().GetName());
    // Deferred: the rest of the subclass's creation handler still runs on the refused component.
    engine::Object::Destroy(refused->GetGameObject());
}

}  // namespace holms::singleton_detail
