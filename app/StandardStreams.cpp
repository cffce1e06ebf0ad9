/*
 * Resolves each stream at the call: the pointer if set, else `std::cin`, `std::cout` or
 * `std::cerr`.
 */
#include "app/StandardStreams.h"

#include <iostream>

namespace holms::app
{
std::istream& StandardStreams::In() const
{
    return in ? *in : std::cin;
}

std::ostream& StandardStreams::Out() const
{
    return out ? *out : std::cout;
}

std::ostream& StandardStreams::Err() const
{
    return err ? *err : std::cerr;
}

}  // namespace holms::app
