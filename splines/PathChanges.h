#pragma once

#include <cstdint>

namespace holms
{
/// Counts the changes to what stage-time objects plan their paths from: a direction or connector listed
/// on a spline or taken off it, a direction switched on or off, moved or reshaped, a branch switching
/// its exit. A controller's stored look-ahead is kept only while this count (and the engine's counts of
/// moved spline nodes and torn-down objects) stands still, so whatever notes a change here makes every
/// look-ahead generate afresh; a needless note only costs that.
class PathChanges
{
public:
    static uint64_t Count() { return count; }
    static void Note() { ++count; }

private:
    static inline uint64_t count = 0;
};

}  // namespace holms
