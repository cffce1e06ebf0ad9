/*
 * Compresses a stream of floats into a bounded list of runs.
 */
#include "stagetime/clock/DeltaQueue.h"

#include <cmath>

namespace holms
{
void DeltaQueue::Add(float value, float epsilon)
{
    // A run keeps its first value, so slow drift past epsilon still starts a new entry.
    if (!list.empty() && std::abs(list.back().value - value) <= epsilon)
    {
        ++list.back().count;
        return;
    }
    if (!list.empty() && list.size() >= capacity)
        list.pop_front();
    list.push_back({value, 1});
}

}  // namespace holms
