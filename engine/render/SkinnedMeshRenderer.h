#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine
{
/// The renderer of a deformed mesh; the stand-in keeps only the mesh it would skin.
class SkinnedMeshRenderer : public Renderer
{
public:
    Ref<Mesh> sharedMesh;
};

}  // namespace engine
