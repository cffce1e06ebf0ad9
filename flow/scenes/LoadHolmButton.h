#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "input/InputManager.h"

namespace holms
{
class HolmData;

/// A button that loads a level once, clicked or by the global submit action while it is interactable.
class LoadHolmButton : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// The first level of the game with `loadFirstLevel` or without a level, else `loadHolm`; only
    /// the first call loads.
    void Load();

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("loadFirstLevel", loadFirstLevel);
        v("loadHolm", loadHolm);
    }

    engine::Ref<engine::Button> button;
    bool loadFirstLevel = false;
    engine::Ref<HolmData> loadHolm;
    bool hasLoaded = false;

private:
    bool OnGlobalActionButton(InputManager::Interaction interaction);
};

}  // namespace holms
