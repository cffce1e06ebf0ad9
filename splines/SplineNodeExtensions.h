#pragma once

namespace engine
{
class Spline;
class SplineNode;
}  // namespace engine

namespace holms
{
/// Questions about a node's place on the splines it lies on. The order on a spline is its node list;
/// none of these wraps round a closed spline.
namespace SplineNodeExtensions
{
/// Entries in the node's register of splines; 0 for no node.
int GetSplineCount(const engine::SplineNode* node);
bool IsOnSpline(const engine::SplineNode* node, const engine::Spline* spline);
/// The node's index in the spline's node list, -1 when it is not there. Without a spline a warning
/// names the node.
int GetIndexOnSpline(const engine::SplineNode* node, const engine::Spline* spline);
bool IsFirstNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline);
bool IsLastNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline);
bool IsFirstOrLastNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline);
/// The node `indexOffset` places earlier, or null before the first. A node not on the spline has
/// none before it.
engine::SplineNode* PreviousNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline,
                                         int indexOffset = 1);
/// The node `indexOffset` places later, or null past the last. A node not on the spline counts as
/// standing at index -1, so the one after it is the spline's first node.
engine::SplineNode* NextNodeOnSpline(const engine::SplineNode* node, const engine::Spline* spline,
                                     int indexOffset = 1);
/// The spline the node joined first; null when it is on none.
engine::Spline* GetDefaultSpline(const engine::SplineNode* node);
/// -1 without a default spline.
int GetIndexOnDefaultSpline(const engine::SplineNode* node);
/// False without a default spline.
bool IsFirstNodeOnDefaultSpline(const engine::SplineNode* node);
bool IsLastNodeOnDefaultSpline(const engine::SplineNode* node);
bool IsFirstOrLastNodeOnDefaultSpline(const engine::SplineNode* node);
/// Takes out of the node's register every spline that is gone or no longer lists the node.
void CleanParameters(engine::SplineNode* node);
}  // namespace SplineNodeExtensions

}  // namespace holms
