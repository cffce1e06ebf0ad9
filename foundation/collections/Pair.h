#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/collections/ItemTraits.h"

namespace holms
{
/// Base of every pair, so that a pair can be compared with any object.
class PairBase
{
public:
    PairBase() = default;
    PairBase(const PairBase&) = default;
    PairBase& operator=(const PairBase&) = default;
    virtual ~PairBase() = default;
};

/// A pair whose equality is element by element (default item equality: two absent references are equal,
/// an absent and a present one are not).
template <class T, class U>
class Pair : public PairBase
{
public:
    Pair() = default;
    Pair(T first, U second) : first(std::move(first)), second(std::move(second)) {}

    /// False for none and for anything that is not this kind of pair; else element by element.
    virtual bool Equals(const PairBase* other) const
    {
        const auto* pair = dynamic_cast<const Pair*>(other);
        return pair && Equals(*pair);
    }
    /// Hash of `first` XOR hash of `second`; an absent element hashes as 0.
    virtual std::int32_t GetHashCode() const { return ItemHashCode(first) ^ ItemHashCode(second); }
    /// "[Pair({0}, {1})]"; an absent element is written as empty text.
    virtual std::string ToString() const
    {
        return "[Pair(" + ElementText(first) + ", " + ElementText(second) + ")]";
    }
    virtual bool Equals(const Pair& other) const
    {
        return this == &other || (ItemEquals(first, other.first) && ItemEquals(second, other.second));
    }

    const T& First() const { return first; }
    void SetFirst(T value) { first = std::move(value); }
    const U& Second() const { return second; }
    void SetSecond(U value) { second = std::move(value); }
    const T& Key() const { return first; }
    const U& Value() const { return second; }

    friend bool operator==(const Pair& a, const Pair& b) { return a.Equals(b); }

    template <class V>
    void Fields(V& v)
    {
        v("first", first);
        v("second", second);
    }

    T first{};
    U second{};

protected:
    template <class E>
    static std::string ElementText(const E& element)
    {
        return IsAbsent(element) ? std::string() : ItemToString(element);
    }
};

}  // namespace holms
