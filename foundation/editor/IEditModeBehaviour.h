#pragma once

namespace holms
{
/// Marks components that have edit-mode steps (`EditMode_Initialise`, `EditMode_Link`,
/// `EditMode_Update`) for the level editor's tooling. The game never calls them, so in the game the
/// interface carries no operations.
class IEditModeBehaviour
{
public:
    virtual ~IEditModeBehaviour() = default;
};

}  // namespace holms
