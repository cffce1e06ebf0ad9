#pragma once

namespace engine
{
class Transform;
}

namespace holms::SceneUtils
{
/// True when an ancestor of the transform (its parent, the parent's parent, up to the root; not the
/// transform itself) has a name that contains "static" in any case. A missing transform is logged as an
/// error and answers false.
bool IsUnderStaticHeirarchy(const engine::Transform* transform);

}  // namespace holms::SceneUtils
