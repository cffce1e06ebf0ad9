#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// A debugging hook left on a few physics props: it listens for nothing and reports nothing. Kept so
/// that scenes naming it load.
class CollisionReporter : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
