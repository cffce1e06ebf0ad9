#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Material;
class Mesh;
}  // namespace engine

namespace holms
{
namespace d_detail
{
template <class T>
concept ObjectPointer = std::is_pointer_v<std::remove_cvref_t<T>> &&
    std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>>;

// `Log(text, context)` takes a lone engine object as the context, not as a format argument.
template <class... Args>
concept FormatArguments = sizeof...(Args) > 0 && !(sizeof...(Args) == 1 && (ObjectPointer<Args> && ...));
}  // namespace d_detail

/// The game's debugging aids: log calls with composite formats ("{0}") and an optional context object,
/// immediate debug drawing of meshes in one flat colour, a builder of coloured debug meshes, editor
/// gizmos, and profiling scopes and a dialog that do nothing in the game.
class D
{
public:
    /// Builds a mesh of coloured triangles (spline sections, for one) to draw for debugging.
    class MeshHolder
    {
    public:
        /// Appends a triangle wound so that its normal never points down (below the horizontal).
        void AddTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                         const engine::Color& colour);
        /// Appends a, b, c, d and the triangles (a, b, c) and (b, d, c).
        void AddQuad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                     const engine::Vector3& d, const engine::Color& colour);
        /// `AddQuad` facing `forward`: reversed (c, d, a, b) when (b - a) x (c - a) does not point along it.
        void AddQuadFacing(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                           const engine::Vector3& d, const engine::Color& colour,
                           const engine::Vector3& forward);

        /// A new mesh of the positions, colours and triangles.
        std::unique_ptr<engine::Mesh> ConstructMesh() const;
        /// Draws the mesh at once with pass 0 of `D::debugMaterial()` and the identity matrix.
        void Draw() const;
        /// Draws the mesh, normals recomputed, as an editor gizmo in the colour.
        void DrawGizmos(const engine::Color& colour) const;

        std::vector<engine::Vector3> positions;
        std::vector<engine::Color> colours;
        std::vector<int32_t> triangles;
    };

    /// A profiling scope: opened with a name; closing it does nothing in the game.
    class Profiler
    {
    public:
        explicit Profiler(std::string_view /*name*/) {}
        Profiler(const Profiler&) = delete;
        Profiler& operator=(const Profiler&) = delete;
    };

    /// A profiling scope without a name; does nothing in the game.
    class ProfilerStopWatch
    {
    public:
        // User-provided, so that a scope variable is not reported as unused.
        ProfilerStopWatch() {}
        ProfilerStopWatch(const ProfilerStopWatch&) = delete;
        ProfilerStopWatch& operator=(const ProfilerStopWatch&) = delete;
    };

    static constexpr bool isDebug = false;

    /// The material of the debug draws (shader "Custom/VertexColour", which paints each vertex in its
    /// vertex colour), created on first use and kept for the process.
    static engine::Material* debugMaterial();

    /// The text as it stands, at message level.
    static void Log(std::string_view text) { engine::LogMessage(text); }
    template <class O>
    requires std::is_base_of_v<engine::Object, O>
    static void Log(std::string_view text, const O* context) { engine::LogMessage(text, context); }
    /// The format's items replaced by the arguments' text, at message level.
    template <class... Args>
    requires d_detail::FormatArguments<Args...>
    static void Log(std::string_view format, const Args&... args)
    {
        engine::LogMessageFormat(format, args...);
    }
    template <class O, class... Args>
    requires std::is_base_of_v<engine::Object, O>
    static void Log(const O* context, std::string_view format, const Args&... args)
    {
        engine::LogMessageFormat(context, format, args...);
    }

    template <class... Args>
    static void LogWarning(std::string_view format, const Args&... args)
    {
        engine::LogWarningFormat(format, args...);
    }
    template <class O, class... Args>
    requires std::is_base_of_v<engine::Object, O>
    static void LogWarning(const O* context, std::string_view format, const Args&... args)
    {
        engine::LogWarningFormat(context, format, args...);
    }

    template <class... Args>
    static void LogError(std::string_view format, const Args&... args)
    {
        engine::LogErrorFormat(format, args...);
    }
    template <class O, class... Args>
    requires std::is_base_of_v<engine::Object, O>
    static void LogError(const O* context, std::string_view format, const Args&... args)
    {
        engine::LogErrorFormat(context, format, args...);
    }

    /// Does nothing in the game.
    static void Dialog(std::string_view title, std::string_view message, std::string_view ok = "Ok");

    /// Sets the gizmo colour and draws the mesh as a gizmo (seen in editor views only); nothing for a
    /// missing mesh or one without vertices.
    static void DrawMeshGizmo(const engine::Mesh* mesh, const engine::Color& colour);

    /// Draws a copy of the mesh in one flat colour at once (with `debugMaterial()`, render queue 1), at
    /// the placement translate, then rotate, then scale. Nothing for a missing mesh.
    static void DebugDraw(const engine::Mesh* mesh, const engine::Color& colour,
                          const engine::Vector3& position);
    static void DebugDraw(const engine::Mesh* mesh, const engine::Color& colour,
                          const engine::Vector3& position, const engine::Quaternion& rotation,
                          const engine::Vector3& scale);
    /// Draws the mesh at once with pass 0 of the material; nothing for a missing mesh or material.
    static void DebugDraw(const engine::Mesh* mesh, engine::Material* material,
                          const engine::Vector3& position);
    static void DebugDraw(const engine::Mesh* mesh, engine::Material* material,
                          const engine::Vector3& position, const engine::Quaternion& rotation,
                          const engine::Vector3& scale);
};

}  // namespace holms
