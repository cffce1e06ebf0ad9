#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The game's ending scene. It announces which ending plays when the scene starts.
class Outro : public engine::Behaviour
{
public:
    enum class OutroType : int32_t
    {
        Cutscene = 0,
        Map = 1,
    };

    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("outroType", outroType);
    }

    static inline engine::Event<OutroType> OnOutroStarted;

    OutroType outroType = OutroType::Cutscene;
};
ENUM_NAMES(Outro::OutroType, Cutscene, Map)

}  // namespace holms
