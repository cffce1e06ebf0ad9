#pragma once

namespace holms::test
{
/// Lays out the demo level in the active scene, as its designer authored it: the frame driver and its
/// ordered list, the stage time manager with a constant-speed default controller, three splines joined
/// by a branch at the meadow's end, a direction, a forward blocker, and two props with their spawn
/// markers; the network records are made with the network builder. The content folder must be set
/// (the props' movement data is an asset of it).
void BuildDemoLevel();

}  // namespace holms::test
