#pragma once

namespace holms
{
/// Registers the types of foundation/activation/ that content files name.
void RegisterFoundationActivationTypes();

}  // namespace holms
