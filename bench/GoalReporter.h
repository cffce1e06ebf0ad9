#pragma once

// A console reporter that keeps each run's time and, after the runs, prints how the measured figures
// stand against their goals: a time against another benchmark's time (a ratio) or against a budget.
// Times are CPU times: the machine is shared, and a run that waits for a core is not slower code.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace holms::bench
{
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    /// `name` (in ns) over `reference` (in ns) should be at most `goal`.
    void AddRatioGoal(std::string title, std::string name, std::string reference, double goal)
    {
        goals.push_back(Goal{.title = std::move(title),
                             .name = std::move(name),
                             .reference = std::move(reference),
                             .goal = goal});
    }
    /// What `name` costs beyond `nameBase`, over what `reference` costs beyond `referenceBase`, should be
    /// at most `goal`: the share of a frame that some part of it adds (the objects of a level, say),
    /// without the rest of the frame.
    void AddNetRatioGoal(std::string title, std::string name, std::string nameBase, std::string reference,
                         std::string referenceBase, double goal)
    {
        goals.push_back(Goal{.title = std::move(title),
                             .name = std::move(name),
                             .reference = std::move(reference),
                             .goal = goal,
                             .nameBase = std::move(nameBase),
                             .referenceBase = std::move(referenceBase)});
    }
    /// How `name` grows from `nameBase`, over how `reference` grows from `referenceBase`, should be at
    /// most `goal`: the growth of a cost with a count against the growth of what it is compared with.
    void AddGrowthGoal(std::string title, std::string name, std::string nameBase, std::string reference,
                       std::string referenceBase, double goal)
    {
        goals.push_back(Goal{.title = std::move(title),
                             .name = std::move(name),
                             .reference = std::move(reference),
                             .goal = goal,
                             .nameBase = std::move(nameBase),
                             .referenceBase = std::move(referenceBase),
                             .growth = true});
    }
    /// `name` per unit of its counter `counter` (its objects, the periods it moved), over `reference` per
    /// unit of its own, should be at most `goal`: a cost per item at one size against another.
    void AddPerItemGoal(std::string title, std::string name, std::string reference, std::string counter,
                        double goal)
    {
        goals.push_back(Goal{.title = std::move(title),
                             .name = std::move(name),
                             .reference = std::move(reference),
                             .goal = goal,
                             .counter = std::move(counter)});
    }
    /// `name` should be at most `factor` times `reference` plus `extraNs`: a cost against a multiple of
    /// another and a fixed allowance.
    void AddBoundGoal(std::string title, std::string name, std::string reference, double factor,
                      double extraNs)
    {
        goals.push_back(Goal{.title = std::move(title),
                             .name = std::move(name),
                             .reference = std::move(reference),
                             .goal = 1.0,
                             .factor = factor,
                             .extraNs = extraNs});
    }
    /// `name` as a percentage of `budgetNs` should be at most `goalPercent`.
    void AddBudgetGoal(std::string title, std::string name, double budgetNs, double goalPercent)
    {
        goals.push_back(Goal{
            .title = std::move(title), .name = std::move(name), .budgetNs = budgetNs, .goal = goalPercent});
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark.
        for (const Run& run : runs)
        {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians[name]))
            {
                nanoseconds[name] = run.GetAdjustedCPUTime();
                for (const auto& [counter, value] : run.counters)
                    counters[name][counter] = value.value;
            }
            if (median)
                medians[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Nanoseconds(const std::string& name) const
    {
        const auto found = nanoseconds.find(name);
        return found == nanoseconds.end() ? -1.0 : found->second;
    }

    /// The counter of a run as the goals read it (the median's with repetitions), or -1.
    double CounterOf(const std::string& name, const std::string& counter) const
    {
        const auto run = counters.find(name);
        if (run == counters.end())
            return -1.0;
        const auto found = run->second.find(counter);
        return found == run->second.end() ? -1.0 : found->second;
    }

    void PrintGoals() const
    {
        if (goals.empty())
            return;
        std::printf("\n%-58s %12s %12s %10s %8s\n", "goal (CPU time)", "measured", "against", "ratio",
                    "goal");
        for (const Goal& goal : goals)
        {
            double measured = Nanoseconds(goal.name);
            if (measured < 0.0)
                continue;
            if (!goal.counter.empty())
            {
                const double items = CounterOf(goal.name, goal.counter);
                const double reference = Nanoseconds(goal.reference);
                const double referenceItems = CounterOf(goal.reference, goal.counter);
                if (!(items > 0.0) || !(reference > 0.0) || !(referenceItems > 0.0))
                    continue;
                const double each = measured / items;
                const double against = reference / referenceItems;
                const double ratio = each / against;
                std::printf("%-58s %10.1f ns %9.1f ns %9.2fx %7.2fx  %s\n", goal.title.c_str(), each, against,
                            ratio, goal.goal, ratio <= goal.goal ? "met" : "NOT MET");
                continue;
            }
            if (goal.factor > 0.0)
            {
                const double reference = Nanoseconds(goal.reference);
                if (reference < 0.0)
                    continue;
                const double against = goal.factor * reference + goal.extraNs;
                const double ratio = measured / against;
                std::printf("%-58s %10.1f ns %9.1f ns %9.2fx %7.2fx  %s\n", goal.title.c_str(), measured,
                            against, ratio, goal.goal, ratio <= goal.goal ? "met" : "NOT MET");
                continue;
            }
            if (goal.growth)
            {
                const double base = Nanoseconds(goal.nameBase);
                const double reference = Nanoseconds(goal.reference);
                const double referenceBase = Nanoseconds(goal.referenceBase);
                if (base <= 0.0 || reference < 0.0 || referenceBase <= 0.0 || reference <= 0.0)
                    continue;
                const double grows = measured / base;
                const double against = reference / referenceBase;
                const double ratio = grows / against;
                std::printf("%-58s %10.2fx %11.2fx %9.2fx %7.2fx  %s\n", goal.title.c_str(), grows, against,
                            ratio, goal.goal, ratio <= goal.goal ? "met" : "NOT MET");
                continue;
            }
            if (!goal.nameBase.empty())
            {
                const double base = Nanoseconds(goal.nameBase);
                const double referenceBase = Nanoseconds(goal.referenceBase);
                const double against = Nanoseconds(goal.reference) - referenceBase;
                if (base < 0.0 || referenceBase < 0.0 || against <= 0.0)
                    continue;
                measured -= base;
                const double ratio = measured / against;
                std::printf("%-58s %10.1f ns %9.1f ns %9.2fx %7.2fx  %s\n", goal.title.c_str(), measured,
                            against, ratio, goal.goal, ratio <= goal.goal ? "met" : "NOT MET");
                continue;
            }
            if (goal.reference.empty())
            {
                const double percent = 100.0 * measured / goal.budgetNs;
                std::printf("%-58s %10.1f us %9.1f ms %9.2f%% %7.2f%%  %s\n", goal.title.c_str(),
                            measured / 1e3, goal.budgetNs / 1e6, percent, goal.goal,
                            percent <= goal.goal ? "met" : "NOT MET");
                continue;
            }
            const double against = Nanoseconds(goal.reference);
            if (against <= 0.0)
                continue;
            const double ratio = measured / against;
            std::printf("%-58s %10.1f ns %9.1f ns %9.2fx %7.2fx  %s\n", goal.title.c_str(), measured, against,
                        ratio, goal.goal, ratio <= goal.goal ? "met" : "NOT MET");
        }
    }

private:
    struct Goal
    {
        std::string title{};
        std::string name{};
        std::string reference{};
        double budgetNs = 0.0;
        double goal = 0.0;
        // For a net ratio: what is taken off `name` and off `reference`; for a growth, what each grows
        // from.
        std::string nameBase{};
        std::string referenceBase{};
        bool growth = false;
        // For a bound: `reference` times this, plus `extraNs`.
        double factor = 0.0;
        double extraNs = 0.0;
        // For a cost per item: the counter that counts the items.
        std::string counter{};
    };
    std::vector<Goal> goals;
    std::map<std::string, double> nanoseconds;
    std::map<std::string, bool> medians;
    std::map<std::string, std::map<std::string, double>> counters;
};

/// What Google Benchmark appends to the name of a benchmark registered with `->MinTime(minSeconds)` and
/// `->Repetitions(repetitions)`, for naming it in a goal.
inline std::string RepeatedRunName(double minSeconds, int repetitions)
{
    char text[64];
    std::snprintf(text, sizeof text, "/min_time:%.3f/repeats:%d", minSeconds, repetitions);
    return text;
}

/// Whether the repetitions of different benchmarks run interleaved (unless the command line says
/// otherwise): the machine's load drifts, and a ratio between two benchmarks run minutes apart measures
/// the drift.
enum class Interleaving
{
    Off,
    On,
};

/// A main that runs the benchmarks through the reporter and prints the goals; `addGoals(reporter)`
/// names them.
template <class AddGoals>
int RunWithGoals(int argc, char** argv, const AddGoals& addGoals,
                 Interleaving interleaving = Interleaving::Off)
{
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    const bool asked =
        std::any_of(args.begin(), args.end(),
                    [](const char* arg)
                    { return std::string(arg).starts_with("--benchmark_enable_random_interleaving"); });
    if (interleaving == Interleaving::On && !asked && !args.empty())
        args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    GoalReporter reporter;
    addGoals(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGoals();
    benchmark::Shutdown();
    return 0;
}

}  // namespace holms::bench
