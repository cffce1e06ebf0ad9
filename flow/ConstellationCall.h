#pragma once

#include <type_traits>

#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"
#include "flow/HolmConstellation.h"

namespace holms
{
/// The open constellation, or null.
inline HolmConstellation* FindConstellation()
{
    return engine::FindObjectOfType<HolmConstellation>();
}

/// Runs one of the constellation transition's operations on the open constellation: nothing when none
/// is open. `call` is a generic lambda whose return type names the operation
/// (`[](auto& c) -> decltype(c.AllowUnloadLevel()) { c.AllowUnloadLevel(); }`), so that a hook made
/// before the transition offers that operation still builds; it then logs an error instead of acting.
template <class Call>
void CallOnConstellation(const char* operation, Call&& call)
{
    HolmConstellation* constellation = FindConstellation();
    if (!constellation)
        return;
    if constexpr (std::is_invocable_v<Call, HolmConstellation&>)
        call(*constellation);
    else
        engine::LogErrorFormat("The constellation has no operation {0}: nothing happens", operation);
}

}  // namespace holms
