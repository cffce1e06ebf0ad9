#pragma once

namespace holms
{
/// Registers the types of ui/text/ that content files name.
void RegisterUITextTypes();

}  // namespace holms
