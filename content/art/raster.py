"""From SVG text to picture files."""

import io
from pathlib import Path

import numpy
from PIL import Image

from pipeline import Job, output, run_tool


def svg(width, height, *elements):
    """A whole document, one pixel to the point."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(elements)}</svg>')


def centred(width, height, *elements):
    """A whole document with its origin in the middle."""
    return svg(width, height, f'<g transform="translate({width / 2} {height / 2})">', *elements, "</g>")


def rasterise(name, document, zoom=1):
    png = run_tool(name, ["rsvg-convert", "--zoom", zoom], stdin=document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def picture(name, document, twin=False):
    """The job that makes the asset `name`, a PNG or a JPEG by its ending.

    `twin` adds "<name>@2x", which the engine draws in its place. It is for pictures shown enlarged.
    """

    def make(folder):
        target = output(folder, f"assets/{name}")
        _save(rasterise(name, document), target)
        if twin:
            _save(rasterise(name, document, zoom=2), target.with_stem(target.stem + "@2x"))

    return Job(name, [document, twin, Path(__file__)], make)


def backdrop(name, document):
    """Like `picture`, for a large opaque one whose dark gradients would show bands."""

    def make(folder):
        _save(_debanded(rasterise(name, document)), output(folder, f"assets/{name}"), quality=98)

    return Job(name, [document, "backdrop", Path(__file__)], make)


def _save(image, target, quality=92):
    if target.suffix == ".jpg":
        image.convert("RGB").save(target, quality=quality, subsampling=0)
    else:
        image.save(target)


def _debanded(image):
    """Recovers the shades between 8-bit steps by averaging, away from edges, and dithers them."""
    pixels = numpy.asarray(image.convert("RGB"), dtype=numpy.float32)
    smooth = _box_blurred(pixels, radius=8)
    flat = numpy.abs(smooth - pixels).max(axis=2, keepdims=True) < 2
    bayer = (numpy.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
    rows, columns = numpy.indices(pixels.shape[:2])
    dithered = numpy.where(flat, smooth, pixels) + bayer[rows % 4, columns % 4, None]
    return Image.fromarray(dithered.clip(0, 255).astype(numpy.uint8))


def _box_blurred(pixels, radius):
    span = 2 * radius + 1
    for _ in ("rows", "columns"):
        sums = numpy.pad(pixels, ((radius + 1, radius), (0, 0), (0, 0)), mode="edge").cumsum(axis=0)
        pixels = ((sums[span:] - sums[:-span]) / span).swapaxes(0, 1)
    return pixels
