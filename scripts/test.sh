#!/usr/bin/env bash
# Builds everything and runs every test (installing what is missing): the unit
# and window tests, the end-to-end tests under Xvfb, then the unit and window
# tests again built with AddressSanitizer and UndefinedBehaviorSanitizer, with
# the picture reader's fuzzer running among them for 40 seconds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$here/scripts/install-deps.sh" test

echo "== build and test"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
(cd "$here/build" && ctest --output-on-failure -j"$jobs" -LE e2e)
(cd "$here/build" && ctest --output-on-failure -L e2e)

echo "== sanitizer build and test (with 40 s of fuzzing the picture reader)"
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVORUN_SANITIZE=ON >/dev/null
cmake --build "$here/build-sanitize" -j"$jobs"
(cd "$here/build-sanitize" && ctest --output-on-failure -j"$jobs" -LE e2e)
echo "== all tests passed"
