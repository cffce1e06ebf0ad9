#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "camera/shots/CameraShot.h"

namespace holms
{
/// The authored shots of a level (or of a shot provider), found by name or by the id that timeline key
/// frames store.
class CameraShotGroup
{
public:
    /// The first shot with exactly this name; null when none has it. Valid until `shots` changes.
    CameraShot* GetCameraShot(std::string_view name);
    /// The first shot with this id; null, with a logged error, when none has it.
    CameraShot* GetCameraShot(int32_t uniqueID);
    /// The first of the stock names that no shot's name contains; "Cam" and the number of shots when
    /// every one is taken.
    std::string GetUnusedName() const;
    /// Names the unnamed shots, and renames every shot whose name an earlier one already has.
    void FixCameraNames();

    template <class V>
    void Fields(V& v)
    {
        v("shots", shots);
    }

    /// The stock names, one per letter from A to H.
    static constexpr std::array<std::string_view, 8> kStockNames{"Alpha", "Bravo",   "Charlie", "Delta",
                                                                 "Echo",  "Foxtrot", "Golf",    "Hotel"};

    std::vector<CameraShot> shots;
};

}  // namespace holms
