# Shell functions for the tests that drive the real executable on a display. Source it.

# pixels WINDOW [seen] PROGRAM: runs the Python PROGRAM on the window's pixels: `pixels` is a function of (column,
# row) giving (red, green, blue), and `width` and `height` its size. With "seen", the pixels are those that the screen
# shows where the window is, which differ when another window covers it.
pixels() {
    local X=0 Y=0 WIDTH=0 HEIGHT=0 source=(-id "$1")
    if [[ ${2-} == seen ]]; then
        eval "$(xdotool getwindowgeometry --shell "$1")"
        source=(-root)
    fi
    xwd "${source[@]}" -silent | python3 -c '
import struct, sys
x0, y0, width, height = map(int, sys.argv[1:5])
image = sys.stdin.buffer.read()
header = struct.unpack(">25I", image[:100])
size, bits, line, rows, palette = header[0], header[11], header[12], header[5], header[19]
assert bits in (24, 32), f"{bits} bits a pixel"
step = bits // 8
data = image[size + 12 * palette:][: line * rows]
if width == 0: width, height = line // step, rows
def pixel(column, row):
    at = (y0 + row) * line + step * (x0 + column)
    return data[at + 2], data[at + 1], data[at]
exec(sys.argv[5])' $X $Y $WIDTH $HEIGHT "${@: -1}"
}

# colours WINDOW [seen]: how many distinct colours the window shows; with "seen", leaving out greys. An undrawn window
# has one.
colours() {
    local greys=""
    [[ ${2-} == seen ]] && greys=" if len(set(colour)) > 1"
    pixels "$@" "
found = {pixel(column, row) for row in range(height) for column in range(width)}
print(len([colour for colour in found$greys]))"
}

# notice-button WINDOW: where the button of a notice is, as "X Y" in the window, when the window shows one: the
# cream of the game's message panels, and a green button within it. Fails when there is none.
notice-button() {
    pixels "$1" '
columns, rows = [], []
for row in range(0, height, 2):
    for column in range(0, width, 2):
        if pixel(column, row) == (255, 246, 224):
            columns.append(column)
            rows.append(row)
if len(columns) < 5000: sys.exit(1)
columns.sort()
rows.sort()
left, right = columns[len(columns) // 50], columns[-len(columns) // 50]
top, bottom = rows[len(rows) // 50], rows[-len(rows) // 50]
green = [(column, row) for row in range(top, bottom, 2) for column in range(left, right, 2)
         for red, grn, blue in [pixel(column, row)] if grn > red + 40 and grn > blue + 40]
if len(green) < 100: sys.exit(1)
print(sorted(c for c, r in green)[len(green) // 2], sorted(r for c, r in green)[len(green) // 2])'
}

# wait-for-notice WINDOW: the button of the notice that the window shows within 30 seconds.
wait-for-notice() {
    local tries
    for ((tries = 0; tries < 60; tries++)); do
        notice-button "$1" 2>/dev/null && return
        sleep 0.5
    done
    return 1
}

# press WINDOW X Y: a left click at that point of the window.
press() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# ends PID SECONDS: whether the process ends within that time.
ends() {
    local tries
    for ((tries = 0; tries < $2 * 10; tries++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
