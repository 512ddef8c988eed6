#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; then runs the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes the rules document and the
# editor's load and save path (a save without an edit gives the input back byte for byte) briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQUORVATH_WERROR=ON
cmake --build build-tests
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQUORVATH_WERROR=ON \
    -DQUORVATH_SANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_TESTING=OFF -DQUORVATH_WERROR=ON -DQUORVATH_FUZZERS=ON
cmake --build build-fuzz --target fuzz_rules fuzz_loadsave
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# The fuzzer writes files on every run; a memory file system keeps that fast.
fuzz_tmp=/dev/shm
[ -w "$fuzz_tmp" ] || fuzz_tmp="${TMPDIR:-/tmp}"
TMPDIR="$fuzz_tmp" build-fuzz/fuzz/fuzz_rules -max_total_time=45 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$corpus" fuzz/corpus/rules
# The whole load and save path through a main window: slower, so a shorter run from its own seeds.
# (detect_leaks=0: fontconfig's data behind Qt's font database, kept for the process, leaks at exit.)
loadsave_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$loadsave_corpus"' EXIT
TMPDIR="$fuzz_tmp" ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_loadsave -max_total_time=30 -timeout=20 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$loadsave_corpus" fuzz/corpus/loadsave
