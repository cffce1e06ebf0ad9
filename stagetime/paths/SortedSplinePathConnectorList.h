#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
/// The path connectors on one spline, ordered by their nodes' positions on it. Authored with the level;
/// in play it is only read and pruned.
///
/// The order is by node position, not by where a controller reaches the node: a node at the start of a
/// closed spline sorts first (offset 0) although it is reached at the spline's length.
class SortedSplinePathConnectorList
{
public:
    SortedSplinePathConnectorList() = default;
    explicit SortedSplinePathConnectorList(engine::Spline* spline) : spline(spline) {}

    int Count() const { return static_cast<int>(list.size()); }
    /// Null for a missing entry or an index outside the list.
    SplinePathConnector* operator[](int index) const;
    bool Contains(const SplinePathConnector* item) const;
    /// True when one was removed.
    bool Remove(const SplinePathConnector* item);
    void Clear() { list.clear(); }
    std::vector<engine::Ref<SplinePathConnector>>::const_iterator begin() const { return list.begin(); }
    std::vector<engine::Ref<SplinePathConnector>>::const_iterator end() const { return list.end(); }

    /// Inserts at its ordered place.
    void Add(SplinePathConnector* item);
    void UpdateSorting();
    /// Connectors whose node lies on this list's spline compare by the node's position there; unusable
    /// ones (missing, without a node, or off the spline) sort before usable ones and equal each other.
    int CompareFunc(const SplinePathConnector* a, const SplinePathConnector* b) const;
    /// Every node present and on the spline, and no neighbouring pair decreasing.
    bool IsValidSortedList() const;

    template <class V>
    void Fields(V& v)
    {
        v("list", list);
        v("spline", spline);
    }

    std::vector<engine::Ref<SplinePathConnector>> list;
    engine::Ref<engine::Spline> spline;

private:
    bool IsUsable(const SplinePathConnector* connector) const;
};

}  // namespace holms
