#pragma once

// Every stored-field kind in one include: the built-in kinds (FieldKinds.h), the engine's value types
// (ValueCodecs.h) and references to objects and assets (ReferenceCodecs.h). A header that declares a
// component's or data asset's fields with these kinds includes this.

#include "engine/content/FieldKinds.h"
#include "engine/content/ReferenceCodecs.h"
#include "engine/content/ValueCodecs.h"
