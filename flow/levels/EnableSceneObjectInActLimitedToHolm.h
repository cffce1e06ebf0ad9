#pragma once

#include "flow/levels/EnableSceneObjectInAct.h"
#include "flow/levels/HolmID.h"

namespace holms
{
/// `EnableSceneObjectInAct` that acts only while the level in play is `holmId`; in any other level, or
/// with none in play, it leaves its target as it is.
class EnableSceneObjectInActLimitedToHolm : public EnableSceneObjectInAct
{
public:
    void Check() override;

    template <class V>
    void Fields(V& v)
    {
        EnableSceneObjectInAct::Fields(v);
        v("holmId", holmId);
    }

    HolmID holmId = HolmID::NONE;
};

}  // namespace holms
