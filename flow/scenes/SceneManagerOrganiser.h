#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks the object that organises a scene's managers; no behaviour of its own.
class SceneManagerOrganiser : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
