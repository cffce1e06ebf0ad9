#pragma once

namespace holms
{
/// Registers the types of foundation/game/ that content files name.
void RegisterFoundationGameTypes();

}  // namespace holms
