#pragma once

#include "foundation/editor/EditorAttributes.h"

namespace holms
{
/// Marks a field as a localisation key (the editor offers a key picker).
struct LocalisationFilterAttribute : PropertyAttribute
{
};

}  // namespace holms
