#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"

namespace engine
{
class SplineMesh;

/// A per-vertex hook of the spline-mesh builder: components on the mesh's object that implement it are
/// asked, in component order, about every vertex of the base mesh before it is bent along the spline,
/// with the spline param the vertex lands on.
class ISplineMeshModifier
{
public:
    virtual ~ISplineMeshModifier() = default;

    virtual Vector3 ModifyVertex(const SplineMesh& mesh, const Vector3& vertex, float splineParam) = 0;
    virtual Vector2 ModifyUV(const SplineMesh& mesh, const Vector2& uv, float splineParam) = 0;
    virtual Vector3 ModifyNormal(const SplineMesh& mesh, const Vector3& normal, float splineParam) = 0;
    virtual Vector4 ModifyTangent(const SplineMesh& mesh, const Vector4& tangent, float splineParam) = 0;
    /// The builder's default keeps the colour.
    virtual Color ModifyColor(const SplineMesh& /*mesh*/, const Color& color, float /*splineParam*/)
    {
        return color;
    }
};

/// When a spline mesh rebuilds itself; `DontUpdate` leaves it to `UpdateMesh` calls.
enum class SplineMeshUpdateMode : int32_t
{
    DontUpdate = 0,
    EveryFrame = 1,
    EveryOtherFrame = 2,
    EverySecond = 3,
    WhenSplineChanged = 4,
};
ENUM_NAMES(SplineMeshUpdateMode, DontUpdate, EveryFrame, EveryOtherFrame, EverySecond, WhenSplineChanged)

/// How texture coordinates run along the bent mesh.
enum class SplineMeshUVMode : int32_t
{
    Normal = 0,
    Swap = 1,
    DontInterpolate = 2,
};
ENUM_NAMES(SplineMeshUVMode, Normal, Swap, DontInterpolate)

/// How the bent mesh is split into meshes: not at all, one piece per spline segment (node to node) that
/// copies start on, or one piece per copy.
enum class SplineMeshSplitMode : int32_t
{
    DontSplit = 0,
    BySplineSegment = 1,
    BySplineParameter = 2,
};
ENUM_NAMES(SplineMeshSplitMode, DontSplit, BySplineSegment, BySplineParameter)

/// The spline library's mesh builder: repeats a base mesh `segmentCount` times between two params of a
/// spline, bending each copy along it (the base mesh's z range is laid along the spline, x and y across
/// it, scaled by `xyScale`). The result is in world space: the whole bent mesh, and with a split mode its
/// pieces. The random choice among `baseMeshOptions` is kept only.
class SplineMesh : public Behaviour
{
public:
    /// Takes the spline of its own object when none is set.
    void Awake() override;
    /// Rebuilds by the update mode.
    void Update() override;

    /// Builds the mesh now.
    void UpdateMesh();
    /// The mesh last built; null before the first build.
    const Mesh* GetBentMesh() const { return bentMesh.get(); }
    /// The pieces of the last build under a split mode, in order along the copies; empty with
    /// `DontSplit`. Split by spline segment with `splineSegment` at 0 or above, only that segment's
    /// copies are built (in the whole mesh too).
    const std::vector<std::unique_ptr<Mesh>>& GetSplitMeshes() const { return splitMeshes; }
    /// Builds so far, for tests.
    int GetRebuildCount() const { return rebuildCount; }

    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
        v("startBaseMesh", startBaseMesh);
        v("baseMesh", baseMesh);
        v("endBaseMesh", endBaseMesh);
        v("baseMeshOptions", baseMeshOptions);
        v("segmentCount", segmentCount);
        v("uvMode", uvMode);
        v("uvScale", uvScale);
        v("xyScale", xyScale);
        v("highAccuracy", highAccuracy);
        v("splitMode", splitMode);
        v("segmentStart", segmentStart);
        v("segmentEnd", segmentEnd);
        v("splineSegment", splineSegment);
        v("randomSeed", randomSeed);
        v("updateMode", updateMode);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("segmentCount", segmentCount, 0, kMaxSegments); }
    /// Each segment is a copy of the base mesh, rebuilt whenever the spline changes.
    static constexpr int kMaxSegments = 4096;

    Ref<Spline> spline;
    Ref<Mesh> startBaseMesh;
    Ref<Mesh> baseMesh;
    Ref<Mesh> endBaseMesh;
    std::vector<Ref<Mesh>> baseMeshOptions;
    /// Copies of the base mesh; none are built below 1.
    int segmentCount = 1;
    SplineMeshUVMode uvMode = SplineMeshUVMode::Normal;
    Vector2 uvScale = Vector2(1.0f);
    Vector2 xyScale = Vector2(1.0f);
    bool highAccuracy = false;
    SplineMeshSplitMode splitMode = SplineMeshSplitMode::DontSplit;
    /// Params of the spline between which the copies lie.
    float segmentStart = 0.0f;
    float segmentEnd = 1.0f;
    /// The one spline segment built when split by segment; below 0, every segment.
    int splineSegment = -1;
    int randomSeed = 0;
    SplineMeshUpdateMode updateMode = SplineMeshUpdateMode::WhenSplineChanged;

private:
    /// What the spline looked like at the last build, to tell when it changed.
    std::vector<float> SplineSignature() const;
    /// The params where the spline's segments start, and where the last one ends.
    std::vector<float> SegmentBoundaries() const;
    /// The segment a param lies on (a boundary starts the next segment; the end is the last one's).
    static int SplineSegmentOf(const std::vector<float>& boundaries, float param);
    /// One copy of the base mesh bent between the two params.
    void BendCopy(const Mesh& base, float from, float to, const std::vector<ISplineMeshModifier*>& modifiers,
                  Mesh& out) const;

    std::unique_ptr<Mesh> bentMesh;
    std::vector<std::unique_ptr<Mesh>> splitMeshes;
    std::vector<float> builtSignature;
    int rebuildCount = 0;
    float lastRebuildTime = 0.0f;
};

}  // namespace engine
