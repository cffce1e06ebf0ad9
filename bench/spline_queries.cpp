// Spline queries against the obvious way of answering them without an arc-length table: walking the
// curve in dense steps. Each query kind is run both ways on the same spline and the same queries;
// after the runs a table gives the speed ratio and the worst difference between the two answers.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bench/GoalReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineGeometry.h"
#include "engine/spline/SplineNode.h"

namespace
{
using engine::SplineControlPoint;
using engine::SplineGeometry;
using engine::Vector3;

constexpr int kQueryCount = 256;
/// Chords per reference walk: as fine as the reference can afford per call.
constexpr int kDenseSteps = 20000;
/// Samples of the brute-force closest-param reference.
constexpr int kDenseClosestSamples = 100000;

/// A winding 3D path of 32 nodes, some 200 units long.
const SplineGeometry& Geometry()
{
    static const SplineGeometry geometry = []
    {
        std::vector<SplineControlPoint> points;
        for (int i = 0; i < 32; ++i)
        {
            const float t = static_cast<float>(i);
            points.push_back(
                SplineControlPoint{Vector3(6.0f * t, 3.0f * std::sin(0.9f * t), 4.0f * std::cos(0.6f * t))});
        }
        SplineGeometry baked;
        baked.Bake(points, engine::SplineSettings{});
        return baked;
    }();
    return geometry;
}

/// Fixed pseudo-random params in 0..1, the same every run.
const std::vector<float>& Params()
{
    static const std::vector<float> params = []
    {
        std::vector<float> values;
        unsigned state = 12345u;
        for (int i = 0; i < kQueryCount; ++i)
        {
            state = state * 1664525u + 1013904223u;
            values.push_back(static_cast<float>(state >> 8) / static_cast<float>(1u << 24));
        }
        return values;
    }();
    return params;
}

/// Points near the spline, where a caller would drop an object onto it.
const std::vector<Vector3>& Points()
{
    static const std::vector<Vector3> points = []
    {
        std::vector<Vector3> values;
        const std::vector<float>& params = Params();
        for (int i = 0; i < kQueryCount; ++i)
        {
            const float wobble = static_cast<float>(i % 7) - 3.0f;
            values.push_back(Geometry().GetPointAtParam(params[i]) +
                             Vector3(0.3f * wobble, 1.5f, -0.2f * wobble));
        }
        return values;
    }();
    return points;
}

/// The raw parameter at a normalised arc length, by walking the curve from its start in dense chords.
float DenseRawAtParam(const SplineGeometry& geometry, float param)
{
    const engine::SplineCurve& curve = geometry.GetCurve();
    const double target = static_cast<double>(param) * geometry.GetLength();
    double walked = 0.0;
    Vector3 previous = curve.GetPoint(0.0f);
    for (int k = 1; k <= kDenseSteps; ++k)
    {
        const float raw = static_cast<float>(static_cast<double>(k) / kDenseSteps);
        const Vector3 point = curve.GetPoint(raw);
        const double chord = glm::distance(point, previous);
        if (walked + chord >= target)
        {
            const double fraction = chord > 0.0 ? (target - walked) / chord : 0.0;
            return static_cast<float>((k - 1 + fraction) / kDenseSteps);
        }
        walked += chord;
        previous = point;
    }
    return 1.0f;
}

Vector3 DensePointAtParam(const SplineGeometry& geometry, float param)
{
    return geometry.GetCurve().GetPoint(DenseRawAtParam(geometry, param));
}

float DenseClosestParam(const SplineGeometry& geometry, const Vector3& point)
{
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    for (int k = 0; k <= kDenseClosestSamples; ++k)
    {
        const float param = static_cast<float>(k) / kDenseClosestSamples;
        const Vector3 d = geometry.GetPointAtParam(param) - point;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = param;
        }
    }
    return best;
}

/// Worst difference between the two ways, in world units, over every query.
double PointError()
{
    double worst = 0.0;
    for (float param : Params())
        worst = std::max(worst, static_cast<double>(glm::distance(Geometry().GetPointAtParam(param),
                                                                  DensePointAtParam(Geometry(), param))));
    return worst;
}

/// In raw parameter.
double RawError()
{
    double worst = 0.0;
    for (float param : Params())
        worst = std::max(worst, static_cast<double>(std::abs(Geometry().ParamToRaw(param) -
                                                             DenseRawAtParam(Geometry(), param))));
    return worst;
}

/// How much farther the library's closest point is than the brute-force one, in world units.
double ClosestError()
{
    double worst = 0.0;
    for (const Vector3& point : Points())
    {
        const float library =
            glm::distance(Geometry().GetPointAtParam(Geometry().GetClosestParam(point, 2)), point);
        const float dense =
            glm::distance(Geometry().GetPointAtParam(DenseClosestParam(Geometry(), point)), point);
        worst = std::max(worst, static_cast<double>(library - dense));
    }
    return worst;
}

void PointAtParam(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Geometry().GetPointAtParam(Params()[i++ % kQueryCount]));
    state.counters["max_error"] = PointError();
}

void PointAtParamDense(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DensePointAtParam(Geometry(), Params()[i++ % kQueryCount]));
}

void OffsetToParam(benchmark::State& state)
{
    const float length = Geometry().GetLength();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Geometry().ParamToRaw(Params()[i++ % kQueryCount] * length * Geometry().GetInverseLength()));
    state.counters["max_error"] = RawError();
}

void OffsetToParamDense(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DenseRawAtParam(Geometry(), Params()[i++ % kQueryCount]));
}

void ClosestParam(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Geometry().GetClosestParam(Points()[i++ % kQueryCount], 2, 0.0f, 1.0f, 0.01f));
    state.counters["max_error"] = ClosestError();
}

void ClosestParamDense(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DenseClosestParam(Geometry(), Points()[i++ % kQueryCount]));
}

/// What a moved node costs: the whole table is rebuilt.
void Rebake(benchmark::State& state)
{
    std::vector<SplineControlPoint> points;
    for (int i = 0; i < 32; ++i)
        points.push_back(SplineControlPoint{Geometry().GetPointAtParam(static_cast<float>(i) / 31.0f)});
    SplineGeometry geometry;
    for (auto _ : state)
    {
        geometry.Bake(points, engine::SplineSettings{});
        benchmark::DoNotOptimize(geometry.GetLength());
    }
}

/// The same through the component: a node moved, and the next query rebuilds the curve and its tables.
void RebakeOnSpline(benchmark::State& state)
{
    engine::Spline* spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    for (int i = 0; i < 32; ++i)
        spline->CreateNode("Node", Geometry().GetPointAtParam(static_cast<float>(i) / 31.0f));
    engine::Transform* moved = spline->GetNode(16)->GetTransform();
    const Vector3 home = moved->GetPosition();
    bool away = false;
    for (auto _ : state)
    {
        away = !away;
        moved->SetPosition(away ? home + Vector3(0.0f, 0.5f, 0.0f) : home);
        benchmark::DoNotOptimize(spline->GetLength());
    }
    engine::Object::DestroyImmediate(spline->GetGameObject());
}

/// The same query on the component, which first checks that no node has moved since its last recompute.
void PointAtParamOnSpline(benchmark::State& state)
{
    engine::Spline* spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    for (int i = 0; i < 32; ++i)
        spline->CreateNode("Node", Geometry().GetPointAtParam(static_cast<float>(i) / 31.0f));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(spline->GetPointAtParam(Params()[i++ % kQueryCount]));
    engine::Object::DestroyImmediate(spline->GetGameObject());
}

/// A point at an offset straight from the curve, and the same through the component.
void PointAtOffset(benchmark::State& state)
{
    const float length = Geometry().GetLength();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Geometry().GetPointAtOffset(Params()[i++ % kQueryCount] * length));
}

void PointAtOffsetOnSpline(benchmark::State& state)
{
    engine::Spline* spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    for (int i = 0; i < 32; ++i)
        spline->CreateNode("Node", Geometry().GetPointAtParam(static_cast<float>(i) / 31.0f));
    const float length = spline->GetLength();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(spline->GetPointAtOffset(Params()[i++ % kQueryCount] * length));
    engine::Object::DestroyImmediate(spline->GetGameObject());
}

BENCHMARK(PointAtParam);
BENCHMARK(PointAtParamDense);
BENCHMARK(OffsetToParam);
BENCHMARK(OffsetToParamDense);
BENCHMARK(ClosestParam);
BENCHMARK(ClosestParamDense);
BENCHMARK(Rebake);
BENCHMARK(RebakeOnSpline);
BENCHMARK(PointAtParamOnSpline);
BENCHMARK(PointAtOffset);
BENCHMARK(PointAtOffsetOnSpline);

/// Prints as usual and keeps each run's time and error for the table at the end.
class RatioReporter : public holms::bench::GoalReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark, as in the goals.
        for (const Run& run : runs)
        {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            Result& result = results[run.run_name.str()];
            if (result.fromMedian && !median)
                continue;
            result.fromMedian = median;
            result.nanoseconds = run.GetAdjustedCPUTime();
            if (auto counter = run.counters.find("max_error"); counter != run.counters.end())
                result.error = counter->second.value;
        }
        GoalReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        struct Row
        {
            const char* title;
            const char* library;
            const char* dense;
            const char* unit;
        };
        const Row rows[] = {
            {"point at param", "PointAtParam", "PointAtParamDense", "world units"},
            {"offset to param", "OffsetToParam", "OffsetToParamDense", "raw param"},
            {"closest param to a point", "ClosestParam", "ClosestParamDense", "world units farther"},
        };
        std::printf("\n%-26s %14s %14s %10s   %s\n", "query", "library ns", "dense ns", "speed-up",
                    "max error");
        for (const Row& row : rows)
        {
            const auto library = results.find(row.library);
            const auto dense = results.find(row.dense);
            if (library == results.end() || dense == results.end())
                continue;
            std::printf("%-26s %14.1f %14.1f %9.0fx   %.3g %s\n", row.title, library->second.nanoseconds,
                        dense->second.nanoseconds, dense->second.nanoseconds / library->second.nanoseconds,
                        library->second.error, row.unit);
        }
        if (const auto closest = results.find("ClosestParam"); closest != results.end())
        {
            const double relative = closest->second.error / Geometry().GetLength();
            std::printf(
                "closest param: %.3g of the length farther than the dense search (goal: at most 1e-05) %s\n",
                relative, relative <= 1e-5 ? "met" : "NOT MET");
        }
    }

private:
    struct Result
    {
        double nanoseconds = 0.0;
        double error = 0.0;
        bool fromMedian = false;
    };
    std::map<std::string, Result> results;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    reporter.AddRatioGoal("closest param against one point evaluation", "ClosestParam", "PointAtParam", 10.0);
    // The component against the curve it answers from: the cost of making sure no node has moved.
    reporter.AddRatioGoal("point at offset through engine::Spline against directly", "PointAtOffsetOnSpline",
                          "PointAtOffset", 1.3);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    reporter.PrintGoals();
    benchmark::Shutdown();
    return 0;
}
