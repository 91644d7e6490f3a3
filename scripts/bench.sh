#!/usr/bin/env bash
# Runs the benchmark (installing what is missing); its options are bench.py's:
# --quick, --long, --game PATH, --only ..., --soak-runs N.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh" bench
exec python3 "$here/bench/bench.py" "$@"
