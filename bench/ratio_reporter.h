#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual table, then each measured benchmark as a ratio to its reference, so that a
// target such as "at least 0.8 of the primitive" can be read off directly.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string measured;
    std::string reference;
    const char* meaning;  // how to read the ratio, e.g. "throughput vs primitive (target >= 0.8)"
  };

  explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n");
    for (const Pair& pair : pairs_) {
      const auto measured = times_.find(pair.measured);
      const auto reference = times_.find(pair.reference);
      if (measured == times_.end() || reference == times_.end()) continue;
      // Time ratio reference/measured: above 1 means the measured code is faster. scripts/bench
      // reads these lines: measured, ratio, "vs" reference, (meaning with its target).
      std::printf("%-40s %6.2f  vs %s  (%s)\n", pair.measured.c_str(),
                  reference->second / measured->second, pair.reference.c_str(), pair.meaning);
    }
  }

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> times_;
};

// main() for a benchmark executable with ratio pairs.
#define TARVELO_BENCHMARK_MAIN_WITH_RATIOS(...)   \
  int main(int argc, char** argv) {               \
    benchmark::Initialize(&argc, argv);           \
    RatioReporter reporter({__VA_ARGS__});        \
    benchmark::RunSpecifiedBenchmarks(&reporter); \
    benchmark::Shutdown();                        \
    return 0;                                     \
  }
