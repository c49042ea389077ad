#!/usr/bin/env bash
# Times the command line's report of a generated sheet as CSV and as PDF, and prints their ratio.
# The sheet is 1000 tables of 500 objects by 10 variables (500,000 rows) unless told otherwise:
#   bench/report/batch-report-times.sh [vistrel] [tables] [objects] [variables]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
vistrel=${1:-$root/build/release/bin/vistrel}
tables=${2:-1000} objects=${3:-500} variables=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each table is the first, shifted and scaled per variable, with noise: an analysis that runs.
python3 - "$work/sheet.vtl" "$tables" "$objects" "$variables" <<'PY'
import random, sys
path, K, m, a = sys.argv[1], *map(int, sys.argv[2:])
rng = random.Random(500000)
target = [[rng.gauss(20, 5) for _ in range(a)] for _ in range(m)]
lines = [str(K * m), str(a + 1)] + [f"v{j + 1}" for j in range(a)] + ["C"]
lines += [f"o{i % m + 1}" for i in range(K * m)]
for k in range(K):
    scale = [rng.uniform(0.5, 2) for _ in range(a)]
    for row in target:
        lines += [f"{x * s + rng.gauss(0, 0.5):.4f}" for x, s in zip(row, scale)] + [str(k + 1)]
with open(path, "w", newline="") as f:
    f.write("\r\n".join(lines) + "\r\n")
PY

# Wall seconds, CPU seconds and peak resident memory of one export, and the file's size.
measure() {
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
    "$vistrel" --batch "$work/sheet.vtl" --decimal . --report "$1" >/dev/null
  read -r wall user system peak <"$work/time"
  echo "$wall $(echo "$user + $system" | bc) $((peak / 1024)) $(($(stat -c %s "$1") / 1048576))"
}
read -r csv csvCpu csvPeak csvSize <<<"$(measure "$work/report.csv")"
read -r pdf pdfCpu pdfPeak pdfSize <<<"$(measure "$work/report.pdf")"
pages=$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ {print $2}')
echo "csv ${csv} s wall, ${csvCpu} s CPU, ${csvPeak} MB peak, ${csvSize} MB"
echo "pdf ${pdf} s wall, ${pdfCpu} s CPU, ${pdfPeak} MB peak, ${pdfSize} MB (${pages} pages)"
echo "pdf/csv $(echo "scale=2; $pdf / $csv" | bc)"
