// Times a piece of work against its reference in the same run: one of each
// per iteration, in turn, so that a change in the machine's speed touches
// both alike. The row shows the work's time; its counters the reference's
// time and the ratio of the two totals, so the ratio is read off one run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

namespace benchtiming {

using Clock = std::chrono::steady_clock;

// What one side does in an iteration: an untimed preparation, then the part
// that is timed. The time ends when Run returns, or, for a side whose Run
// goes on past what it waits for (the event loop run until idle after the
// last paint of a page), at the moment Ended names.
struct Side {
    std::function<void()> Prepare = [] {};
    std::function<void()> Run;
    std::function<std::optional<Clock::time_point>()> Ended = [] { return std::nullopt; };
};

inline double SecondsOf(const Side &side)
{
    side.Prepare();
    const Clock::time_point start = Clock::now();
    side.Run();
    const Clock::time_point end = side.Ended().value_or(Clock::now());
    return std::chrono::duration<double>(end - start).count();
}

// Registered with UseManualTime(), so that only the work's Run counts as
// the row's time. A reference that carries a fixed cost of its own, such as
// a program's start-up, has it measured by `overhead` in each iteration and
// taken off.
inline void TimePaired(benchmark::State &state, const Side &work, const Side &reference,
                       const Side &overhead = {[] {}, [] {}})
{
    double workSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf(work);
        referenceSeconds += SecondsOf(reference) - SecondsOf(overhead);
        workSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = double(state.iterations());
    state.counters["reference_ms"] = referenceSeconds * 1e3 / iterations;
    state.counters["ratio"] = workSeconds / referenceSeconds;
}

} // namespace benchtiming
