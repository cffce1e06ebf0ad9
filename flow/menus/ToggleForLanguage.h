#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/GameLanguage.h"

namespace holms
{
/// Switches a component on or off by the language in use: `isOn` in `toggleForLang`, the opposite in
/// every other language; on the build for the Chinese market `isOn` whatever the language when
/// `checkChinaBuild` is set.
class ToggleForLanguage : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("toggleForLang", toggleForLang);
        v("isOn", isOn);
        v("checkChinaBuild", checkChinaBuild);
    }

    void Start() override;
    void OnDestroy() override;

    /// Whether the target should be enabled now.
    bool ShouldBeOn() const;

    engine::Ref<engine::Behaviour> target;
    GameLanguage toggleForLang = GameLanguage::Unknown;
    bool isOn = false;
    bool checkChinaBuild = false;

private:
    void Apply(GameLanguage language);
};

}  // namespace holms
