#pragma once

namespace holms::test
{
/// Builds the physics playground in the active scene, its gadgets live on the physics world: a tower of
/// glued crates blasted apart when the level opens, two lamps yanked on their links (the weaker link
/// breaks), a dinghy pulled to its mooring with its rope hooked on by the edit-time tool, a cart whose
/// lantern is lit as it rolls through a lighting volume checked every frame, a grid of floats on a pond,
/// and props carrying settings only (popcorn, loose tiles, hanging fruit, a resting check).
void BuildPlaygroundLevel();

}  // namespace holms::test
