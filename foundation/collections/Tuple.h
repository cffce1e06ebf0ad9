#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/collections/ItemTraits.h"
#include "foundation/collections/Pair.h"

namespace holms
{
/// Base of every triple, so that a triple can be compared with any object.
class TupleBase
{
public:
    TupleBase() = default;
    TupleBase(const TupleBase&) = default;
    TupleBase& operator=(const TupleBase&) = default;
    virtual ~TupleBase() = default;
};

/// A triple whose equality is element by element, as for `Pair`.
template <class T, class U, class V>
class Tuple : public TupleBase
{
public:
    Tuple() = default;
    Tuple(T first, U second, V third)
        : first(std::move(first)), second(std::move(second)), third(std::move(third))
    {
    }

    virtual bool Equals(const TupleBase* other) const
    {
        const auto* tuple = dynamic_cast<const Tuple*>(other);
        return tuple && Equals(*tuple);
    }
    /// hash(third) + 961 * hash(first) + 31 * hash(second), wrapping at 32 bits.
    virtual std::int32_t GetHashCode() const
    {
        const auto hash = static_cast<std::uint32_t>(ItemHashCode(third)) +
                          961u * static_cast<std::uint32_t>(ItemHashCode(first)) +
                          31u * static_cast<std::uint32_t>(ItemHashCode(second));
        return static_cast<std::int32_t>(hash);
    }
    /// "[Tuple({0}, {1}, {2})]"; an absent element is written as empty text.
    virtual std::string ToString() const
    {
        return "[Tuple(" + ElementText(first) + ", " + ElementText(second) + ", " + ElementText(third) + ")]";
    }
    virtual bool Equals(const Tuple& other) const
    {
        return this == &other || (ItemEquals(first, other.first) && ItemEquals(second, other.second) &&
                                  ItemEquals(third, other.third));
    }

    const T& First() const { return first; }
    void SetFirst(T value) { first = std::move(value); }
    const U& Second() const { return second; }
    void SetSecond(U value) { second = std::move(value); }
    const V& Third() const { return third; }
    void SetThird(V value) { third = std::move(value); }
    const T& Key() const { return first; }
    /// A new pair of the second and third elements at every call.
    Pair<U, V> Value() const { return Pair<U, V>(second, third); }

    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

    template <class Visitor>
    void Fields(Visitor& v)
    {
        v("first", first);
        v("second", second);
        v("third", third);
    }

    T first{};
    U second{};
    V third{};

protected:
    template <class E>
    static std::string ElementText(const E& element)
    {
        return IsAbsent(element) ? std::string() : ItemToString(element);
    }
};

}  // namespace holms
