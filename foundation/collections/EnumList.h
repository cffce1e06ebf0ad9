#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "foundation/collections/ListUtils.h"

namespace holms
{
namespace enum_list_detail
{
void ReportMissingValue(std::size_t index, std::size_t valueCount);
}  // namespace enum_list_detail

/// Base of every `EnumList`.
class IEnumListBase
{
public:
    IEnumListBase() = default;
    IEnumListBase(const IEnumListBase&) = default;
    IEnumListBase& operator=(const IEnumListBase&) = default;
    virtual ~IEnumListBase() = default;
};

/// A table from enumeration values to values, set by designers: `valueList[i]` belongs to `enumList[i]`.
template <class E, class V>
class EnumList : public IEnumListBase
{
public:
    int Count() const { return static_cast<int>(enumList.size()); }

    /// The value of the first entry whose key is `key`; the default value when none is. A key without a
    /// value (a value list shorter than the key list) is an error and gives the default value too.
    V Get(E key) const
    {
        for (std::size_t i = 0; i < enumList.size(); ++i)
        {
            if (enumList[i] != key)
                continue;
            if (i >= valueList.size())
            {
                enum_list_detail::ReportMissingValue(i, valueList.size());
                return V{};
            }
            return valueList[i];
        }
        return V{};
    }

    /// The value at the index clamped into the value list.
    V Get(int index) const { return ListUtils::GetClamped(valueList, index); }

    /// The key at the index clamped into the key list.
    E GetKey(int index) const { return ListUtils::GetClamped(enumList, index); }

    template <class Visitor>
    void Fields(Visitor& v)
    {
        v("enumList", enumList);
        v("valueList", valueList);
    }

    std::vector<E> enumList;
    std::vector<V> valueList;
};

}  // namespace holms
