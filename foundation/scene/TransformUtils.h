#pragma once

namespace engine
{
class Transform;
}

namespace holms
{
/// Clearing and copying transform hierarchies.
class TransformUtils
{
public:
    TransformUtils() = default;

    /// Destroys the direct children from the last to the first: at once while running inside the editor,
    /// at the end of the frame in the game. A missing transform is logged as an error.
    static void DestroyAllChildren(engine::Transform* transform);

    /// Copies the source's local position, rotation and scale to `dest`, then walks the children by index
    /// while both have one: a pair whose names are exactly equal is remapped the same way, a pair whose
    /// names differ is skipped, and children beyond the shorter list are left alone. Children are matched
    /// by index and name only, so a child that moved to another index is not found. A missing root is
    /// logged as an error and nothing is copied.
    static void RemapTransformHeirarchy(engine::Transform* dest, const engine::Transform* source);
};

}  // namespace holms
