#pragma once

namespace holms::test
{
/// Builds the shipped level "Holm_Jumper" in the active scene: Odile walks over grass and a wooden
/// jetty and climbs a ladder while the jumper hops from landing to landing beside her, under a wisp.
/// The network records are made by the network builder.
void BuildJumperLevel();

}  // namespace holms::test
