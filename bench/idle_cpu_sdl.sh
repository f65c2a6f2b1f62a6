#!/bin/sh
# What the window front-end costs while the program waits at its first question: the program
# runs in a window on a virtual X display (Xvfb), is left to reach the question, and the
# processor time it uses over the next seconds is printed as a share of one core. It should
# stay well under 1 %: every wait blocks on the window's events.
#
# usage: bench/idle_cpu_sdl.sh [--program=PATH] [--settle=S] [--measure=S] [--screenshot=FILE.png]
#   --program     the built program (default: build/hydrodesign beside this folder)
#   --settle      seconds to let the program reach its first question (default 8)
#   --measure     seconds of waiting measured (default 10)
#   --screenshot  also saves what the X display shows at the end, as a PNG (needs python3)
# Installs the Debian package xvfb when Xvfb is missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/hydrodesign
settle=8
measure=10
screenshot=
for arg in "$@"; do
  case $arg in
    --program=*) program=${arg#*=} ;;
    --settle=*) settle=${arg#*=} ;;
    --measure=*) measure=${arg#*=} ;;
    --screenshot=*) screenshot=${arg#*=} ;;
    *) echo "usage: $0 [--program=PATH] [--settle=S] [--measure=S] [--screenshot=FILE.png]" >&2; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

if ! command -v Xvfb >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then sudo=; else sudo=sudo; fi
  $sudo apt-get update -qq && $sudo apt-get install -y -qq xvfb >/dev/null
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display and writes its number; -fbdir keeps its screen in a file.
Xvfb -displayfd 3 -screen 0 1280x960x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
display=:$(cat "$work/display")

# The program runs in the scratch folder; its data files come from where it was built.
(cd "$work" && DISPLAY=$display exec "$program" --display=sdl >"$work/out.log" 2>&1) &
program_pid=$!
sleep "$settle"
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/out.log" >&2; exit 1; }

# utime and stime, the 14th and 15th fields of /proc/PID/stat, in clock ticks. The program's
# name (field 2) holds no blank, so the fields can be counted.
ticks() {
  awk '{ print $14 + $15 }' "/proc/$program_pid/stat" 2>/dev/null ||
    { echo "the program ended before the measurement was over:" >&2; cat "$work/out.log" >&2; exit 1; }
}
before=$(ticks)
sleep "$measure"
after=$(ticks)
hz=$(getconf CLK_TCK)

if [ -n "$screenshot" ]; then
  python3 - "$work/Xvfb_screen0" "$screenshot" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
f = struct.unpack(">25I", data[:100])
header, width, height, order, bpp, stride, ncolours = f[0], f[4], f[5], f[7], f[11], f[12], f[19]
assert bpp == 32, "expects a 24-bit display"
pixels = data[header + 12 * ncolours:]
rows = []
for y in range(height):
    line = pixels[y * stride:y * stride + 4 * width]
    rgb = bytearray(3 * width)
    for x in range(width):
        b, g, r = (line[4 * x], line[4 * x + 1], line[4 * x + 2]) if order == 0 else \
                  (line[4 * x + 3], line[4 * x + 2], line[4 * x + 1])
        rgb[3 * x:3 * x + 3] = bytes((r, g, b))
    rows.append(b"\0" + bytes(rgb))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
with open(sys.argv[2], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))
EOF
  echo "screenshot: $screenshot"
fi

awk -v t=$((after - before)) -v hz="$hz" -v s="$measure" \
  'BEGIN { printf "idle CPU while waiting: %.2f %% of one core (%d ticks of 1/%d s in %s s)\n", 100 * t / hz / s, t, hz, s }'
