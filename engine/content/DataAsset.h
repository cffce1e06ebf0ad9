#pragma once

#include "engine/content/Asset.h"

namespace engine
{
/// Base of the game's data assets: shared settings and tables, stored in the resource store as files
/// `resources/<path>.asset.json` that name their type (see content/README.md). A derived type lists
/// its stored fields in a `Fields` member and is registered with `REGISTER_DATA_ASSET`. Loaded assets
/// are shared by every user and may be changed at run time; the change lasts until the asset is
/// unloaded.
class DataAsset : public Asset
{
};

}  // namespace engine
