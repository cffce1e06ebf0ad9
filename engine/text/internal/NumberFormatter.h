#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number text under numeric format strings, shared by `Format` and the `ToString` helpers. Not for game
// code: call `engine::ToString(value, format)` or `engine::Format` instead.

namespace engine::internal
{
/// One number as the formatter sees it. `byteWidth` is the size of the integer type it came from, which
/// the hexadecimal form of a negative integer needs (-1 as a 32-bit integer is FFFFFFFF).
struct NumberArg
{
    enum class Kind
    {
        Signed,
        Unsigned,
        Single,
        Double,
    };

    Kind kind = Kind::Signed;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double floatingValue = 0.0;
    int byteWidth = 4;

    static NumberArg FromSigned(int64_t value, int byteWidth)
    {
        return {Kind::Signed, value, 0, 0.0, byteWidth};
    }
    static NumberArg FromUnsigned(uint64_t value, int byteWidth)
    {
        return {Kind::Unsigned, 0, value, 0.0, byteWidth};
    }
    static NumberArg FromSingle(float value) { return {Kind::Single, 0, 0, value, 4}; }
    static NumberArg FromDouble(double value) { return {Kind::Double, 0, 0, value, 8}; }
};

/// Appends the number's text under `format`: empty for the default text, a standard form ("N3", "F2",
/// "X2", "D3", "G", "R", "E", "P") or a custom picture ("00.00", "#,0"). Returns false, having appended
/// the default text, when the format does not apply to the number (a hexadecimal or a digit-count form
/// for a floating-point value, an unknown standard letter); `problem` then says why.
bool AppendNumber(std::string& out, const NumberArg& number, std::string_view format, std::string* problem);

}  // namespace engine::internal
