#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// How long `work` takes by the wall clock, in milliseconds.
template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The smallest sample that `percent` of them do not exceed.
inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(samples.size() * percent / 100)) - 1);
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

template <class Measure>
double medianOf(int runs, Measure measure) {
    std::vector<double> samples(runs);
    std::ranges::generate(samples, measure);
    return median(std::move(samples));
}

/// Measures in a child process, where the game has yet to be launched and every cache is empty.
template <class Measure, class Result = std::invoke_result_t<Measure>>
requires std::is_trivially_copyable_v<Result> Result inFreshProcess(Measure measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const Result result = measure();
        _exit(write(ends[1], &result, sizeof result) != sizeof result);
    }
    close(ends[1]);
    Result result{};
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measurement ended without a result");
    return result;
}
