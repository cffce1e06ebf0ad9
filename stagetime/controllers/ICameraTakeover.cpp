#include "stagetime/controllers/ICameraTakeover.h"

#include "engine/core/Ref.h"

namespace holms
{
namespace
{
// A handle, so the slot reads as empty once the takeover's object is destroyed, even if it never got to
// forget itself, and after a world reset.
engine::Ref<ICameraTakeover>& KnownTakeover()
{
    static engine::Ref<ICameraTakeover> known;
    return known;
}
}  // namespace

ICameraTakeover* ICameraTakeover::instance()
{
    return KnownTakeover().Get();
}

void ICameraTakeover::MakeKnown(ICameraTakeover* takeover)
{
    KnownTakeover().Reset(takeover);
}

void ICameraTakeover::Forget(const ICameraTakeover* takeover)
{
    if (KnownTakeover().Get() == takeover)
        KnownTakeover().Reset();
}

}  // namespace holms
