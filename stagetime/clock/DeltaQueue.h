#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace holms
{
/// A bounded run-length record of float values: repeats of the last value (within a tolerance) count
/// up its entry; a new value starts an entry, dropping the oldest once `max` entries are held.
class DeltaQueue
{
public:
    struct FloatCount
    {
        float value = 0.0f;
        int32_t count = 0;
    };

    explicit DeltaQueue(size_t max) : capacity(max) {}

    void Add(float value, float epsilon);

    std::deque<FloatCount> list;

private:
    size_t capacity = 0;
};

}  // namespace holms
