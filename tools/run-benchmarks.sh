#!/usr/bin/env bash
# Builds the benchmarks in a Release tree and runs them; arguments go to both programs
# (for instance --benchmark_repetitions=5 --benchmark_report_aggregates_only=true).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh libbenchmark-dev libinih-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVATH_BENCHMARKS=ON
cmake --build build-bench --target quorvath_bench_rules quorvath_bench_editor quorvath_bench_check
build-bench/bench/quorvath_bench_rules "$@"
build-bench/bench/quorvath_bench_editor "$@"
build-bench/bench/quorvath_bench_check "$@"
