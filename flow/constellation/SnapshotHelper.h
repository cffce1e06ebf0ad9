#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks an object of a snapshot scene for the editor's tools; it does nothing in play.
class SnapshotHelper : public engine::Behaviour
{
};

}  // namespace holms
