#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Base of editor-only settings assets. The game never loads them: `instance()` stays none.
template <class T>
class SingletonEditorDataAsset : public engine::DataAsset
{
public:
    virtual void OnInit() {}

    static T* instance()
    {
        Init();
        return _instance.Get();
    }
    /// Loads nothing in the game.
    static void Init() {}
    static bool IsInitialised() { return static_cast<bool>(_instance); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace holms
