/*
 * Keeps path connectors in the order of their nodes along one spline. CompareFunc defines that
 * order, and Add, UpdateSorting and IsValidSortedList all go through it, so they agree on what
 * sorted means. Positions are worked out at each comparison and not stored, so moving a node can
 * put the list out of order until UpdateSorting runs.
 */
#include "stagetime/paths/SortedSplinePathConnectorList.h"

#include <algorithm>

#include "foundation/collections/ListUtils.h"
#include "splines/SplinePositionUtils.h"

namespace holms
{
SplinePathConnector* SortedSplinePathConnectorList::operator[](int index) const
{
    // Tested while still signed: cast to size_t, -1 would become a huge index.
    if (index < 0 || index >= Count())
        return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

bool SortedSplinePathConnectorList::Contains(const SplinePathConnector* item) const
{
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<SplinePathConnector>& entry) { return entry.Get() == item; });
}

bool SortedSplinePathConnectorList::Remove(const SplinePathConnector* item)
{
    // Takes out the first match only; a connector listed twice stays in the list once.
    const auto found =
        std::find_if(list.begin(), list.end(),
                     [item](const engine::Ref<SplinePathConnector>& entry) { return entry.Get() == item; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void SortedSplinePathConnectorList::Add(SplinePathConnector* item)
{
    // Finding the ordered place relies on the list already being in CompareFunc order.
    ListUtils::InsertOrdered(
        list, engine::Ref<SplinePathConnector>(item),
        ListUtils::CustomComparer<engine::Ref<SplinePathConnector>>(
            [this](const engine::Ref<SplinePathConnector>& a, const engine::Ref<SplinePathConnector>& b)
            { return CompareFunc(a.Get(), b.Get()); }));
}

void SortedSplinePathConnectorList::UpdateSorting()
{
    // Stable, so connectors that compare equal, such as two unusable ones, keep their relative
    // order.
    std::stable_sort(
        list.begin(), list.end(),
        [this](const engine::Ref<SplinePathConnector>& a, const engine::Ref<SplinePathConnector>& b)
        { return CompareFunc(a.Get(), b.Get()) < 0; });
}

bool SortedSplinePathConnectorList::IsUsable(const SplinePathConnector* connector) const
{
    return connector && connector->splineNode && connector->IsOnSpline(spline.Get());
}

int SortedSplinePathConnectorList::CompareFunc(const SplinePathConnector* a,
                                               const SplinePathConnector* b) const
{
    const bool usableA = IsUsable(a);
    const bool usableB = IsUsable(b);
    if (usableA && usableB)
    {
        engine::Spline* own = spline.Get();
        return SplinePositionUtils::GetSplinePosition(a->splineNode.Get(), own)
            .CompareTo(SplinePositionUtils::GetSplinePosition(b->splineNode.Get(), own));
    }
    // At least one side is unusable here: usable against unusable gives 1, the reverse gives -1,
    // and two unusable ones give 0.
    return (usableA ? 1 : 0) - (usableB ? 1 : 0);
}

bool SortedSplinePathConnectorList::IsValidSortedList() const
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        const SplinePathConnector* connector = list[i].Get();
        if (!IsUsable(connector))
            return false;
        // Checking neighbours is enough to prove the whole order; equal positions pass.
        if (i > 0 && CompareFunc(list[i - 1].Get(), connector) > 0)
            return false;
    }
    return true;
}

}  // namespace holms
