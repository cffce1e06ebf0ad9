#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// A scene object kept by handle, with whether it still exists.
class SceneLookupObject
{
public:
    bool HasValue() const { return static_cast<bool>(value); }
    engine::GameObject* Value() const { return value.Get(); }
    void Value(engine::GameObject* object) { value = engine::Ref<engine::GameObject>(object); }

    template <class V>
    void Fields(V& v)
    {
        v("value", value);
    }

    engine::Ref<engine::GameObject> value;
};

}  // namespace holms
