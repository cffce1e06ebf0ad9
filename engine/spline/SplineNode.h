#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Spline;

/// One entry of a node's register: a spline the node lies on and its param there.
struct SplineNodeParameter
{
    Ref<Spline> spline;
    float param = 0.0f;
};

/// A point of one or more splines. Its transform is its world position and rotation.
///
/// The register holds an entry for every spline whose node list holds this node, in the order the node
/// joined them, so the first entry is the node's default spline. Splines keep it up to date: the params
/// are those of each spline's latest recompute (reading them recomputes a spline that is out of date),
/// and an entry goes when its spline drops the node or is destroyed.
class SplineNode : public Behaviour
{
public:
    void OnDestroy() override;

    Vector3 GetPosition() const;
    Quaternion GetRotation() const;

    /// The register as spline and param pairs, in order; valid until a spline next changes it.
    const std::vector<SplineNodeParameter>& GetParameters() const;
    std::vector<Ref<Spline>> GetParameterKeys() const;
    std::vector<float> GetParameterValues() const;
    int GetParameterCount() const;
    bool ContainsParameter(const Spline* spline) const;
    /// False, leaving `param` alone, when the node is not on that spline.
    bool TryGetParameter(const Spline* spline, float& param) const;
    /// Takes the spline's entry out; false when there was none. A spline that still lists the node
    /// gives it a new entry, at the end, when it next recomputes.
    bool RemoveParameter(const Spline* spline);
    /// The spline of the first entry; null when the node is on none.
    Spline* GetDefaultSpline() const;

    template <class V>
    void Fields(V& v)
    {
        v("tension", tension);
    }

    /// Used by the spline when it asks for per-node tension.
    float tension = 0.5f;

private:
    friend class Spline;

    /// Sets the param of the spline's entry, adding the entry at the end when there is none.
    void SetParameter(Spline* spline, float param);
    /// Drops entries whose spline is gone.
    void Prune() const;
    /// Prunes, and brings the params of out-of-date splines up to date.
    void Refresh() const;
    /// The entry's index without refreshing anything, or -1.
    int Find(const Spline* spline) const;

    mutable std::vector<SplineNodeParameter> parameters;
};

}  // namespace engine
