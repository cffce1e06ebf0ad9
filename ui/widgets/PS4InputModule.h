#pragma once

#include "engine/ui/StandaloneInputModule.h"

namespace holms
{
/// The console build's UI input module: the platform's standalone module with nothing added.
class PS4InputModule : public engine::StandaloneInputModule
{
};

}  // namespace holms
