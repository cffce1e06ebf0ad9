#pragma once

namespace holms::test
{
/// Builds the shipped level "Holm_Road" in the active scene: a Holm played from its intro to its end.
/// The network records are made by the network builder.
void BuildRoadLevel();

}  // namespace holms::test
