#!/usr/bin/env bash
# The command line at the program's full scale: a 500,000-row sheet (1000 tables x 500 objects x
# 10 variables) analysed and written as a CSV report, timed side by side with the numpy/pandas
# script a user would write instead. Prints the wall time and peak memory of both and their ratio.
#
#   bench/batch/run-batch.sh [work folder]     (default: build/bench-batch)
#
# PEERS names the folder of the generator and the script (default /work/shared/peers); the
# program comes from a Release build (build/release, made here if missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
peers=${PEERS:-/work/shared/peers}
work=${1:-$root/build/bench-batch}
python=/usr/bin/python3
mkdir -p "$work"

build="$root/build/release"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVISTREL_TESTS=OFF \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j2 --target vistrel >/dev/null

sheet="$work/big.vtl"
[ -s "$sheet" ] || "$python" "$peers/gen_big_sheet.py" "$sheet" >/dev/null

# Runs a command under /usr/bin/time; prints "wall_seconds cpu_seconds peak_MiB" (on a shared
# machine the processor time is the steadier figure).
measure() {
  local log="$work/time.log"
  /usr/bin/time -v "$@" >/dev/null 2>"$log" || { cat "$log" >&2; exit 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
                                         for (i = 1; i <= n; ++i) s = s * 60 + t[i] }
              /User time|System time/ { cpu += $2 }
              /Maximum resident set size/ { kb = $2 }
              END { printf "%.2f %.2f %.0f\n", s, cpu, kb / 1024 }' "$log"
}

own=$(QT_QPA_PLATFORM=offscreen measure "$build/bin/vistrel" --batch "$sheet" --decimal . \
  --report "$work/vistrel.csv")
peer=$(measure "$python" "$peers/batch_peer.py" "$sheet" "$work/peer.csv")
read -r ownTime ownCpu ownPeak <<<"$own"
read -r peerTime peerCpu peerPeak <<<"$peer"

printf '%-8s %10s %12s %10s\n' "" "seconds" "cpu seconds" "peak MiB"
printf '%-8s %10s %12s %10s\n' vistrel "$ownTime" "$ownCpu" "$ownPeak"
printf '%-8s %10s %12s %10s\n' script "$peerTime" "$peerCpu" "$peerPeak"
awk -v a="$ownTime" -v b="$peerTime" -v c="$ownCpu" -v d="$peerCpu" \
  'BEGIN { printf "vistrel/script: %.2f of the time, %.2f of the processor time\n", a / b, c / d }'
