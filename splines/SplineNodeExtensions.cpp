/*
 * Answers where a node stands from two records: the node's own register of splines, which gives
 * count, membership and default spline, and the spline's node list, which gives the index behind
 * the first, last, previous and next questions. The two can disagree, and CleanParameters trims
 * the register to fit the lists. The default-spline variants look the spline up first and stop
 * without one, so they do not reach the null-spline warning.
 */
#include "splines/SplineNodeExtensions.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"

namespace holms::SplineNodeExtensions
{
int GetSplineCount(const engine::SplineNode* node)
{
    return node ? node->GetParameterCount() : 0;
}

bool IsOnSpline(const engine::SplineNode* node, const engine::Spline* spline)
{
    return node && spline && node->ContainsParameter(spline);
}

int GetIndexOnSpline(const engine::SplineNode* node, const engine::Spline* spline)
{
    if (!spline)
    {
        const std::string name = node ? node->GetName() : std::string("NULL");
        engine::LogWarning(name + ": Cannot get an index for a null spline", node);
        return -1;
    }
    return spline->GetNodeIndex(node);
}

bool IsFirstNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline)
{
    return GetIndexOnSpline(node, spline) == 0;
}

bool IsLastNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline)
{
    // A null spline also yields -1, so the index test below keeps it from being dereferenced.
    const int index = GetIndexOnSpline(node, spline);
    // A node that is not on the spline (-1) is never its last, even on an empty spline.
    return index >= 0 && index + 1 == spline->GetNodeCount();
}

bool IsFirstOrLastNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline)
{
    return IsFirstNodeOnSpline(node, spline) || IsLastNodeOnSpline(node, spline);
}

engine::SplineNode* PreviousNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline,
                                         int indexOffset)
{
    const int index = GetIndexOnSpline(node, spline);
    // Covers a null spline and an unlisted node alike. Without it a negative indexOffset could
    // turn -1 into a valid index: -1 - (-1) is 0.
    if (index < 0)
        return nullptr;
    const int previous = index - indexOffset;
    return previous >= 0 && previous < spline->GetNodeCount() ? spline->GetNode(previous) : nullptr;
}

engine::SplineNode* NextNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline,
                                     int indexOffset)
{
    const int index = GetIndexOnSpline(node, spline);
    // Tested apart from the index, since -1 is a usable starting place here: -1 + 1 is the first
    // node.
    if (!spline)
        return nullptr;
    const int next = index + indexOffset;
    // Both ends are checked because a negative indexOffset steps backwards: index 3 with -4 gives
    // -1 and so null.
    return next >= 0 && next < spline->GetNodeCount() ? spline->GetNode(next) : nullptr;
}

engine::Spline* GetDefaultSpline(const engine::SplineNode* node)
{
    return node ? node->GetDefaultSpline() : nullptr;
}

int GetIndexOnDefaultSpline(const engine::SplineNode* node)
{
    engine::Spline* spline = GetDefaultSpline(node);
    return spline ? GetIndexOnSpline(node, spline) : -1;
}

bool IsFirstNodeOnDefaultSpline(const engine::SplineNode* node)
{
    engine::Spline* spline = GetDefaultSpline(node);
    return spline && IsFirstNodeOnSpline(node, spline);
}

bool IsLastNodeOnDefaultSpline(const engine::SplineNode* node)
{
    engine::Spline* spline = GetDefaultSpline(node);
    return spline && IsLastNodeOnSpline(node, spline);
}

bool IsFirstOrLastNodeOnDefaultSpline(const engine::SplineNode* node)
{
    engine::Spline* spline = GetDefaultSpline(node);
    return spline && IsFirstOrLastNodeOnSpline(node, spline);
}

void CleanParameters(engine::SplineNode* node)
{
    if (!node)
        return;
    // Gathered first: removing an entry changes the register being read.
    std::vector<engine::Ref<engine::Spline>> stale;
    for (const engine::Ref<engine::Spline>& spline : node->GetParameterKeys())
    {
        // The reference is tested first, since a spline that is gone cannot be asked for its node
        // list.
        if (!spline || spline->GetNodeIndex(node) < 0)
            stale.push_back(spline);
    }
    for (const engine::Ref<engine::Spline>& spline : stale)
        node->RemoveParameter(spline.Get());
}

}  // namespace holms::SplineNodeExtensions
