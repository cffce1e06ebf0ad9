#pragma once

#include <iosfwd>

namespace holms::app
{
/// The streams a command reads and writes in place of the process's own, so that tests can hold them.
/// Null: the process's standard input, output and error.
struct StandardStreams
{
    std::istream* in = nullptr;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;

    std::istream& In() const;
    std::ostream& Out() const;
    std::ostream& Err() const;
};

}  // namespace holms::app
