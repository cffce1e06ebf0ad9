#pragma once

namespace holms::test
{
/// Builds the shipped level "Holm_Lantern" in the active scene: a Holm played from its intro to its end.
/// The network records are made by the network builder.
void BuildLanternLevel();

}  // namespace holms::test
