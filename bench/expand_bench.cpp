// Expansion cost against text size. Each text holds one reference per ten
// bytes, half of them to a variable whose value holds a further reference, so
// inserted values are scanned again. The complexity fit and the printed ratio
// show whether the time grows with the text or faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "script/variable_store.h"

namespace {

brennic::TVariableManager& store() {
  static brennic::TVariableManager variables;
  static const bool filled = [] {
    variables.SetValue("DIR", "C:\\App");
    variables.SetValue("PATH", "$DIR$\\bin");
    return true;
  }();
  (void)filled;
  return variables;
}

// `references` references in 10 * `references` bytes.
std::string makeText(std::size_t references) {
  std::string text;
  text.reserve(references * 10);
  for (std::size_t i = 0; i < references; ++i) text += (i % 2 == 0) ? "ab $DIR$ " : "a $PATH$ ";
  text.resize(references * 10, '.');
  return text;
}

void BM_Expand(benchmark::State& state) {
  const std::string text = makeText(static_cast<std::size_t>(state.range(0)));
  std::size_t size = 0;
  for (auto _ : state) {
    std::string expanded = store().Expand(text);
    size = expanded.size();
    benchmark::DoNotOptimize(expanded);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["output_bytes"] = static_cast<double>(size);
}
// 20,000 references in 200 KB up to 100,000 in 1 MB.
BENCHMARK(BM_Expand)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A text without any reference is returned as it is.
void BM_ExpandPlain(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(store().Expand(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ExpandPlain)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Times the 1 MB and the 200 KB text directly and prints their ratio:
// about 5 for linear growth, about 25 for quadratic.
void printRatio() {
  auto time = [](std::size_t references) {
    const std::string text = makeText(references);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
      // Processor time: the machine is shared, wall time is noisy.
      const std::clock_t start = std::clock();
      benchmark::DoNotOptimize(store().Expand(text));
      best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return best;
  };
  const double small = time(20000);
  const double large = time(100000);
  std::printf("expand 1 MB / 200 KB: %.2f ms / %.2f ms = ratio %.2f (linear: 5)\n", large * 1e3,
              small * 1e3, large / small);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printRatio();
  return 0;
}
