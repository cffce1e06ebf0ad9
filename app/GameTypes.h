#pragma once

namespace holms::app
{
/// Registers every component and data-asset type of the game with the engine's type registry, so that
/// content files can name them. Each game folder has one registration function of its own (for example
/// `RegisterStageTimeTypes()` in stagetime/) listing its types with `REGISTER_COMPONENT` /
/// `REGISTER_DATA_ASSET`; this calls them all. The app calls it before it loads content; tests that
/// load content call it in their set-up. Calling it again is harmless.
void RegisterGameTypes();

}  // namespace holms::app
