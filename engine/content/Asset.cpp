#include "engine/content/Asset.h"

#include "engine/content/Resources.h"

namespace engine
{
void Asset::DestroyNow()
{
    RetireId();
    // May free this object: nothing after it.
    Resources::Release(this);
}

}  // namespace engine
