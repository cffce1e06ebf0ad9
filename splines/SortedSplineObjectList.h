#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/collections/ListUtils.h"
#include "foundation/text/TypeName.h"
#include "splines/PathChanges.h"
#include "splines/SplineObject.h"

namespace holms
{
namespace sorted_list_detail
{
/// Logs an index outside the list once per call.
void ReportBadIndex(const char* operation, int index, int count);
}  // namespace sorted_list_detail

/// The spline objects of one kind that lie on a spline, in spline order, so that a controller walking
/// the spline finds the next one by a forward scan. Authored with the level and stored with it; in play
/// it is only read and pruned. The maintenance operations keep the order that `ComparisonFunc` defines:
/// no missing entries, each strictly after the one before.
///
/// Entries are handles, so an object destroyed in play reads as missing until it is pruned.
///
/// The list of spline objects of any kind is `SortedSplineObjectList<>`; the direction and blocker
/// lists fix their element types the same way (SortedStageTimeDirectionList.h, SortedStageTimeBlockerList.h).
template <class T = SplineObject>
class SortedSplineObjectList
{
public:
    using Entry = engine::Ref<T>;

    int Count() const { return static_cast<int>(list.size()); }
    /// Null for a missing entry, and (with a logged error) for an index outside the list.
    T* At(int index) const
    {
        if (index < 0 || index >= Count())
        {
            sorted_list_detail::ReportBadIndex("At", index, Count());
            return nullptr;
        }
        return list[static_cast<size_t>(index)].Get();
    }
    T* operator[](int index) const { return At(index); }
    /// -1 when absent. Null finds the first missing entry.
    int IndexOf(const T* obj) const
    {
        if (obj)
        {
            // A live object's id names it alone: the ids are compared first, so the scan resolves only
            // the entry that matches instead of every handle on the way.
            const engine::ObjectId id = static_cast<const engine::Object*>(obj)->GetObjectId();
            const int found = FindInOrder(obj, id);
            if (found != kNotInOrder)
                return found;
            for (size_t i = 0; i < list.size(); ++i)
            {
                if (list[i].GetObjectId() == id && list[i].Get() == obj)
                    return static_cast<int>(i);
            }
            return -1;
        }
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (list[i] == obj)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    static constexpr int kNotInOrder = -2;

    // The list is kept in offset order with each entry strictly after the one before, so a live object
    // is found by halving on its offset, then among the entries of that same offset, instead of by a
    // walk along the whole spline (a controller asks for its direction's place every time it looks
    // ahead). A missing entry or an order broken since the list was sorted (an object moved in play)
    // answers `kNotInOrder`, and the caller scans as before: the answer is the same either way.
    int FindInOrder(const T* obj, engine::ObjectId id) const
    {
        const float offset = obj->splineOffset();
        size_t low = 0;
        size_t high = list.size();
        while (low < high)
        {
            const size_t middle = low + (high - low) / 2;
            const T* entry = list[middle].Get();
            if (!entry)
                return kNotInOrder;
            if (entry->splineOffset() < offset)
                low = middle + 1;
            else
                high = middle;
        }
        for (size_t i = low; i < list.size(); ++i)
        {
            if (list[i].GetObjectId() == id && list[i].Get() == obj)
                return static_cast<int>(i);
            const T* entry = list[i].Get();
            if (!entry || entry->splineOffset() != offset)
                break;
        }
        return kNotInOrder;
    }

public:
    typename std::vector<Entry>::const_iterator begin() const { return list.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return list.end(); }

    /// The first element, in list order, whose offset is strictly greater; null when there is none.
    T* GetFirstAfterOffset(float offset) const
    {
        for (const Entry& entry : list)
        {
            T* item = entry.Get();
            if (item && item->splineOffset() > offset)
                return item;
        }
        return nullptr;
    }

    /// The last element at or before the offset, scanning from the first: null for an empty list or one
    /// whose first element lies beyond the offset.
    T* GetLastItemBeforeOffset(float offset) const
    {
        if (list.empty())
            return nullptr;
        T* first = list.front().Get();
        if (!first || first->splineOffset() > offset)
            return nullptr;
        for (size_t i = 0; i + 1 < list.size(); ++i)
        {
            const T* next = list[i + 1].Get();
            if (next && next->splineOffset() > offset)
                return list[i].Get();
        }
        return list.back().Get();
    }

    /// Inserts in order; nothing when the object is already listed (or missing).
    void Add(T* obj)
    {
        if (!obj || IndexOf(obj) >= 0)
            return;
        InsertOrdered(obj);
    }

    /// Appends the objects not yet listed, drops missing entries, then sorts the whole list.
    template <class Range>
    void AddRange(const Range& objects)
    {
        for (const auto& each : objects)
        {
            T* obj = engine::Ref<T>(each).Get();
            if (obj && IndexOf(obj) < 0)
                list.emplace_back(obj);
        }
        UpdateSorting();
    }

    /// Removes the first occurrence; true when one was removed.
    bool SafeRemove(const T* obj)
    {
        if (!obj)
            return false;
        const int index = IndexOf(obj);
        if (index < 0)
            return false;
        list.erase(list.begin() + index);
        PathChanges::Note();
        return true;
    }
    void Remove(const T* obj) { SafeRemove(obj); }
    void RemoveAt(int index)
    {
        if (index < 0 || index >= Count())
        {
            sorted_list_detail::ReportBadIndex("RemoveAt", index, Count());
            return;
        }
        list.erase(list.begin() + index);
        PathChanges::Note();
    }

    /// Inserts after every element at or before the object's offset.
    void InsertOrdered(T* obj)
    {
        if (!obj)
            return;
        list.insert(list.begin() + GetIndexForParam(obj->splineOffset()), Entry(obj));
        PathChanges::Note();
    }

    /// Named for a param but compares offsets: the index of the first element whose offset is strictly
    /// greater, or `Count()`.
    int GetIndexForParam(float offset) const
    {
        for (size_t i = 0; i < list.size(); ++i)
        {
            const T* item = list[i].Get();
            if (item && item->splineOffset() > offset)
                return static_cast<int>(i);
        }
        return Count();
    }

    /// Drops missing entries, then sorts by `ComparisonFunc` (stably, so ties that it cannot order keep
    /// their order).
    void UpdateSorting()
    {
        RemoveMissing();
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry& a, const Entry& b) { return ComparisonFunc(a.Get(), b.Get()) < 0; });
        PathChanges::Note();
    }

    /// Spline position order; on a tie, siblings by their order under the parent, anything else by hash
    /// code. A missing object sorts first.
    static int ComparisonFunc(const T* x, const T* y)
    {
        if (!x || !y)
            return (x ? 1 : 0) - (y ? 1 : 0);
        const int byPosition = x->splinePosition().CompareTo(y->splinePosition());
        if (byPosition != 0)
            return byPosition;
        const engine::Transform* parentX = x->GetTransform()->GetParent();
        const engine::Transform* parentY = y->GetTransform()->GetParent();
        if (parentX == parentY)
        {
            const int siblingX = x->GetTransform()->GetSiblingIndex();
            const int siblingY = y->GetTransform()->GetSiblingIndex();
            if (siblingX != siblingY)
                return siblingX < siblingY ? -1 : 1;
        }
        const int32_t hashX = x->GetHashCode();
        const int32_t hashY = y->GetHashCode();
        return hashX < hashY ? -1 : (hashX > hashY ? 1 : 0);
    }

    /// Every entry present and strictly after the one before.
    bool IsSorted() const
    {
        if (list.empty())
            return true;
        if (!list.front())
            return false;
        for (size_t i = 1; i < list.size(); ++i)
        {
            const T* item = list[i].Get();
            if (!item || ComparisonFunc(item, list[i - 1].Get()) <= 0)
                return false;
        }
        return true;
    }

    /// Mends one fault per call and says whether there was none: the missing entry nearest the end is
    /// removed, else an unsorted list is sorted; either is logged as an error.
    bool Validate()
    {
        for (size_t i = list.size(); i-- > 0;)
        {
            if (list[i])
                continue;
            engine::LogError("Removing NULL from List<" + TypeName<T>() + ">: " + Describe());
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            PathChanges::Note();
            return false;
        }
        if (IsSorted())
            return true;
        engine::LogError("List<" + TypeName<T>() + "> is NOT sorted - " + Describe());
        UpdateSorting();
        return false;
    }

    template <class V>
    void Fields(V& v)
    {
        v("list", list);
    }

    std::vector<Entry> list;

private:
    void RemoveMissing()
    {
        std::erase_if(list, [](const Entry& entry) { return !entry; });
    }

    std::string Describe() const
    {
        return ListUtils::PrintList(
            list,
            [](const Entry& entry) -> std::string
            {
                const T* item = entry.Get();
                if (!item)
                    return "null";
                return "[" + item->GetName() + ":" + item->splinePosition().ToString() + "]";
            },
            ", ", "[", "]");
    }
};

}  // namespace holms
