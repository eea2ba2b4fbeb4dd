#!/usr/bin/env python3
"""Usage: rasterise_sprites.py SVG-FOLDER OUTPUT-FOLDER

Turns each NAME.svg into NAME.png, NAME.half.png and the measurements NAME.sprite, and removes the results of pictures
that are gone. Renderings are cached by content in the user's cache folder, which all checkouts share.
"""

import hashlib
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

PIXELS_PER_UNIT = 1.5
SCALES = {".png": PIXELS_PER_UNIT, ".half.png": PIXELS_PER_UNIT / 2}
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kessor-dragons" / "sprites"
RENDERER_VERSION = subprocess.check_output(["rsvg-convert", "--version"])


def numbers(root, attribute, count, default=None):
    values = [float(word) for word in root.get(attribute, default or "").replace(",", " ").split()]
    if len(values) != count:
        raise ValueError(f"{attribute} needs {count} number(s)")
    return values


def measure(svg):
    root = ElementTree.fromstring(svg)
    size = numbers(root, "width", 1) + numbers(root, "height", 1)
    # The game shows a sprite at its width and height, and the renderer fits the view box into them: a view box of
    # another size would draw the picture larger or smaller than it was drawn, and blur or cut its outlines.
    box = numbers(root, "viewBox", 4)[2:]
    if box != size:
        raise ValueError("width and height {} x {} must match the viewBox's {} x {}".format(
            *(f"{side:g}" for side in size + box)))
    return {
        "size": size,
        "pivot": numbers(root, "data-pivot", 2, "0.5 0.5"),
        "border": numbers(root, "data-border", 4, "0 0 0 0"),
        "pixelsPerUnit": PIXELS_PER_UNIT,
    }


def render(svg, size, scale):
    width, height = (str(math.ceil(side * scale)) for side in size)
    cached = CACHE / hashlib.sha256(RENDERER_VERSION + f"{width} {height}".encode() + svg).hexdigest()
    if cached.is_file():
        return cached.read_bytes()
    png = subprocess.check_output(["rsvg-convert", "--width", width, "--height", height], input=svg)
    try:
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as partial:
            partial.write(png)
        os.replace(partial.name, cached)
    except OSError:
        pass  # Without a cache the next build is only slower.
    return png


def convert(source, stem):
    """Returns the files that belong to one picture."""
    try:
        svg = source.read_bytes()
        measurements = measure(svg)
        results = {suffix: render(svg, measurements["size"], scale) for suffix, scale in SCALES.items()}
    except (ValueError, ElementTree.ParseError, subprocess.CalledProcessError) as error:
        sys.exit(f"{source}: error: {error}")
    results[".sprite"] = json.dumps(measurements).encode()
    stem.parent.mkdir(parents=True, exist_ok=True)
    files = {stem.with_name(stem.name + suffix): content for suffix, content in results.items()}
    for file, content in files.items():
        file.write_bytes(content)
    return files.keys()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sources, output = map(Path, sys.argv[1:])
    # ./run passes its cap on jobs, so that a shared machine is not flooded with renderers.
    with ThreadPoolExecutor(int(os.environ.get("KESSOR_JOBS") or os.cpu_count())) as pool:
        jobs = [pool.submit(convert, svg, output / svg.relative_to(sources).with_suffix(""))
                for svg in sources.rglob("*.svg")]
    current = {file for job in jobs for file in job.result()}
    for file in list(output.rglob("*")):
        if file.suffix in (".png", ".sprite") and file not in current:
            file.unlink()


if __name__ == "__main__":
    main()
