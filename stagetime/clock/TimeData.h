#pragma once

namespace holms
{
/// The read-only view of one clock: its time and the change of that time in the last update, both in
/// the clock's own seconds.
class TimeData
{
public:
    virtual ~TimeData() = default;

    virtual float GetTime() const = 0;
    virtual float GetDeltaTime() const = 0;
};

}  // namespace holms
