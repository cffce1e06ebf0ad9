#pragma once

namespace holms
{
/// Registers the types of foundation/editor/ that content files name.
void RegisterFoundationEditorTypes();

}  // namespace holms
