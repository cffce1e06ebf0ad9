#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/RegisteredName.h"
#include "engine/content/Resources.h"
#include "engine/core/Ref.h"
#include "foundation/text/TypeName.h"

namespace holms
{
/// Base of the data assets of which the game has one, reached through `T::instance()`: loaded from
/// the resource store under the full name of T (its registered type name) on first use, when `OnInit`
/// runs once for that load, and kept for the life of the process (a world reset unloads it; the next
/// use loads it again). When the store has no such asset the answer is none, with nothing logged.
template <class T>
class SingletonDataAsset : public engine::DataAsset
{
public:
    /// Runs once, right after the asset is loaded through `Init`.
    virtual void OnInit() {}

    /// `Init`, then the asset; null when the store has none.
    static T* instance()
    {
        Init();
        return _instance.Get();
    }
    /// Loads the asset when it is not loaded yet and calls its `OnInit`; nothing when it is.
    static void Init()
    {
        if (_instance)
            return;
        T* loaded = engine::Resources::Load<T>(FullName());
        if (!loaded)
            return;
        _instance.Reset(loaded);
        loaded->OnInit();
    }
    /// `Init`, then whether the asset is loaded.
    static bool SafeInit()
    {
        Init();
        return IsInitialised();
    }
    /// Whether the asset is loaded; loads nothing.
    static bool IsInitialised() { return static_cast<bool>(_instance); }

    /// The name the asset is stored under: T's registered type name.
    static std::string FullName()
    {
        std::string registered = engine::RegisteredNameOf(typeid(T));
        return registered.empty() ? TypeName<T>() : registered;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace holms
