/*
 * Keeps a node's register of splines and its param on each, and answers queries from it. Splines
 * write to it through `SetParameter`, while readers first clean it: the count, the keys and the
 * default spline need only `Prune`, whereas params go through `Refresh`, which makes each spline
 * recompute if it is out of date. The vector is mutable because these const readers change it.
 * `ContainsParameter` and `RemoveParameter` go straight to `Find` and so trigger no recompute.
 */
#include "engine/spline/SplineNode.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

namespace engine
{
void SplineNode::OnDestroy()
{
    // Gathered first: each spline that lets the node go also takes its entry out of this register.
    std::vector<Spline*> splines;
    for (const SplineNodeParameter& entry : parameters)
    {
        // An entry whose spline is already gone yields null here and is left for the final clear.
        if (Spline* spline = entry.spline.Get())
            splines.push_back(spline);
    }
    for (Spline* spline : splines)
        spline->RemoveNode(this);
    parameters.clear();
}

Vector3 SplineNode::GetPosition() const
{
    // A node without a transform counts as lying at the origin, and likewise as unrotated below.
    return GetTransform() ? GetTransform()->GetPosition() : Vector3(0.0f);
}

Quaternion SplineNode::GetRotation() const
{
    return GetTransform() ? GetTransform()->GetRotation() : QuaternionIdentity();
}

const std::vector<SplineNodeParameter>& SplineNode::GetParameters() const
{
    Refresh();
    return parameters;
}

std::vector<Ref<Spline>> SplineNode::GetParameterKeys() const
{
    Prune();
    std::vector<Ref<Spline>> keys;
    for (const SplineNodeParameter& entry : parameters)
        keys.push_back(entry.spline);
    return keys;
}

std::vector<float> SplineNode::GetParameterValues() const
{
    std::vector<float> values;
    for (const SplineNodeParameter& entry : GetParameters())
        values.push_back(entry.param);
    return values;
}

int SplineNode::GetParameterCount() const
{
    Prune();
    return static_cast<int>(parameters.size());
}

bool SplineNode::ContainsParameter(const Spline* spline) const
{
    return Find(spline) >= 0;
}

bool SplineNode::TryGetParameter(const Spline* spline, float& param) const
{
    // This has to come before `Find`: refreshing can erase or rewrite entries, which would make an
    // index taken earlier stale.
    Refresh();
    const int index = Find(spline);
    if (index < 0)
        return false;
    param = parameters[static_cast<size_t>(index)].param;
    return true;
}

bool SplineNode::RemoveParameter(const Spline* spline)
{
    const int index = Find(spline);
    if (index < 0)
        return false;
    parameters.erase(parameters.begin() + index);
    return true;
}

Spline* SplineNode::GetDefaultSpline() const
{
    Prune();
    return parameters.empty() ? nullptr : parameters.front().spline.Get();
}

void SplineNode::SetParameter(Spline* spline, float param)
{
    const int index = Find(spline);
    // Overwriting in place keeps the entry's position, so a recompute does not change which spline
    // is the default.
    if (index >= 0)
        parameters[static_cast<size_t>(index)].param = param;
    else
        parameters.push_back(SplineNodeParameter{Ref<Spline>(spline), param});
}

void SplineNode::Prune() const
{
    parameters.erase(std::remove_if(parameters.begin(), parameters.end(),
                                    [](const SplineNodeParameter& entry) { return !entry.spline; }),
                     parameters.end());
}

void SplineNode::Refresh() const
{
    Prune();
    // A spline brought up to date rewrites its entry here, so walk a copy.
    std::vector<Spline*> splines;
    // `Prune` has just dropped the empty references, so these pointers are used below without a
    // null check.
    for (const SplineNodeParameter& entry : parameters)
        splines.push_back(entry.spline.Get());
    for (Spline* spline : splines)
        spline->GetGeometry();
}

int SplineNode::Find(const Spline* spline) const
{
    // Nothing is pruned here, so entries of vanished splines may still be present; a null argument
    // must not be matched against them.
    if (!spline)
        return -1;
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        if (parameters[i].spline == spline)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
