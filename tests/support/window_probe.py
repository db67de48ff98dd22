"""Looks at the game's window from outside, on the X display of $DISPLAY, as a player or the window
manager would: captures what the window really shows, compares it with a picture, moves the focus
and asks the window to close.

Run with the system's Python (/usr/bin/python3), which has the X client library of the Debian
package python3-xlib (tools/setup.sh installs it):

    window_probe.py capture WINDOW OUT.png      what the window shows now, as a PNG
    window_probe.py check WINDOW GAME.bmp [OUT.png]
                                                whether the window shows the game's own screenshot
                                                (the driver's, as a BMP), edges too; OUT.png keeps
                                                what the window showed
    window_probe.py unfocus WINDOW              moves the keyboard focus away from the window
    window_probe.py focus WINDOW                gives the window the keyboard focus
    window_probe.py close WINDOW                asks the window to close, as a close button does, and
                                                prints the time it did so (seconds since 1970)

WINDOW is a window id as xdotool prints it.
"""
import struct
import sys
import time
import zlib

from Xlib import X, display
from Xlib.protocol import event


def write_png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        out.write(chunk(b"IEND", b""))


def read_bmp(path):
    """Width, height and the RGB bytes (rows from the top) of a 32-bit BMP with colour masks, as
    the game's screenshot step writes it for a FILE ending in .bmp."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise SystemExit("%s is not a BMP" % path)
    offset = struct.unpack("<I", data[10:14])[0]
    width, height, _, bits, compression = struct.unpack("<iiHHI", data[18:34])
    if bits != 32 or compression != 3:
        raise SystemExit("%s: only 32-bit pictures with colour masks are read" % path)
    masks = struct.unpack("<III", data[54:66])
    order = [[0xFF, 0xFF00, 0xFF0000, 0xFF000000].index(mask) for mask in masks]
    pixels = data[offset:offset + width * abs(height) * 4]
    rgb = bytearray(width * abs(height) * 3)
    for channel, byte in enumerate(order):
        rgb[channel::3] = pixels[byte::4]
    if height > 0:  # stored from the bottom row up
        stride = width * 3
        rgb = b"".join(bytes(rgb[y * stride:(y + 1) * stride]) for y in range(height - 1, -1, -1))
    return width, abs(height), bytes(rgb)


def window_of(d, text):
    return d.create_resource_object("window", int(text, 0))


def window_pixels(d, window_id):
    """Width, height and the RGB bytes of what the window shows now."""
    window = window_of(d, window_id)
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    pixels = image.data
    if len(pixels) != geometry.width * geometry.height * 4:
        raise SystemExit("the window's pixels are not 32 bits each (depth %d)" % image.depth)
    # The server's 32-bit pixels are blue, green, red and padding, in that order of bytes.
    rgb = bytearray(geometry.width * geometry.height * 3)
    rgb[0::3] = pixels[2::4]
    rgb[1::3] = pixels[1::4]
    rgb[2::3] = pixels[0::4]
    return geometry.width, geometry.height, bytes(rgb)


def capture(d, window_id, path):
    w, h, rgb = window_pixels(d, window_id)
    write_png(path, w, h, rgb)
    print("%dx%d" % (w, h))


def check(d, window_id, reference_path, save_path=None):
    """Passes when the window shows the picture: one size, nearly all pixels alike, and the
    last columns and rows in particular (where a picture drawn for a smaller size leaves a flat
    band). Prints the size and how much agrees."""
    w, h, shot = window_pixels(d, window_id)
    if save_path:
        write_png(save_path, w, h, shot)
    rw, rh, reference = read_bmp(reference_path)
    if (w, h) != (rw, rh):
        raise SystemExit("the window shows %dx%d pixels, the game's picture has %dx%d" % (w, h, rw, rh))

    def agree(points):
        points = list(points)
        same = 0
        for x, y in points:
            i = (y * w + x) * 3
            if max(abs(shot[i + k] - reference[i + k]) for k in range(3)) <= 24:
                same += 1
        return same / max(1, len(points))

    parts = {
        "right edge": agree((x, y) for x in range(w - 8, w) for y in range(0, h, 2)),
        "bottom edge": agree((x, y) for y in range(h - 8, h) for x in range(0, w, 2)),
        "whole window": agree((x, y) for y in range(0, h, 5) for x in range(0, w, 5)),
    }
    report = ", ".join("%s %.0f%%" % (name, share * 100) for name, share in parts.items())
    if min(parts.values()) < 0.9:
        raise SystemExit("the window does not show the game's picture at %dx%d: %s agree" % (w, h, report))
    print("%dx%d: %s agree" % (w, h, report))


def move_focus(d, window_id, to_window):
    target = window_of(d, window_id) if to_window else d.screen().root
    d.set_input_focus(target, X.RevertToPointerRoot, X.CurrentTime)
    d.sync()


def close(d, window_id):
    window = window_of(d, window_id)
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    d.sync()
    print("%.6f" % time.time())


def main(argv):
    commands = {"capture": (capture, 2), "check": (check, 2), "focus": (move_focus, 1), "unfocus": (move_focus, 1),
                "close": (close, 1)}
    if len(argv) < 2 or argv[1] not in commands:
        raise SystemExit(__doc__)
    action, count = commands[argv[1]]
    args = argv[2:]
    if not (len(args) == count or (argv[1] == "check" and len(args) == 3)):
        raise SystemExit(__doc__)
    d = display.Display()
    if argv[1] in ("focus", "unfocus"):
        move_focus(d, args[0], argv[1] == "focus")
    else:
        action(d, *args)


if __name__ == "__main__":
    main(sys.argv)
