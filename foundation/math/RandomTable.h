#pragma once

#include <array>

namespace holms
{
/// A fixed table of pseudo-random numbers between 0.0012 and 0.9987, four decimal places each, the same in
/// every run.
class RandomTable
{
public:
    static constexpr int kCount = 1024;

    static const std::array<float, kCount> Values;
};

}  // namespace holms
