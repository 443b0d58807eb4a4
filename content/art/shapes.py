"""SVG fragments that many pictures share.

Every function returns text. Keyword arguments become attributes, with "_" turned into "-". A paint
(`fill`, `stroke`) is a colour, a tuple of colours (a gradient from top to bottom), or the result of
`linear` or `radial`; a fragment carries the definitions that it needs. The emblems (`star`, `coin`,
...) are centred on (x, y) and fit a square `size` across.
"""

import hashlib
import math
from dataclasses import dataclass

from art.palette import CYAN, GOLD, WHITE

AMBER = "#B8650A"
HEART = ("#FF86B4", "#FF2F78")


@dataclass(frozen=True)
class Definition:
    """A gradient, filter or clip path. Its id is its digest, so equal ones may repeat in a document."""

    tag: str
    attributes: str
    body: str

    @property
    def id(self):
        return "d" + hashlib.sha1(repr(self).encode()).hexdigest()[:10]

    def markup(self):
        return f'<defs><{self.tag} id="{self.id}" {self.attributes}>{self.body}</{self.tag}></defs>'


def element(tag, *children, **attributes):
    definitions, written = "", ""
    for name, value in attributes.items():
        if isinstance(value, tuple):
            value = linear(*value)
        if isinstance(value, Definition):
            definitions += value.markup()
            value = f"url(#{value.id})"
        elif isinstance(value, float):
            value = f"{value:.5g}"
        written += f' {name.replace("_", "-")}="{value}"'
    return f'{definitions}<{tag}{written}>{"".join(children)}</{tag}>'


def alpha(colour, opacity):
    """ "#RRGGBB" with an opacity from 0 to 1."""
    return f"{colour}{round(opacity * 255):02X}"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def _stops(stops):
    spread = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in spread)


def linear(*stops, towards=(0, 1)):
    """A stop is a colour (spread evenly) or an (offset, colour) pair. (1, 0) runs left to right."""
    return Definition("linearGradient", f'x2="{towards[0]}" y2="{towards[1]}"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return Definition("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """Moves the children's origin to (x, y). `rotate` is in degrees, clockwise."""
    return group(
        *children, transform=f"translate({x:.5g} {y:.5g}) rotate({rotate:.5g}) scale({scale:.5g})", **attributes
    )


def clip(outline, *children):
    return group(*children, clip_path=Definition("clipPath", "", outline))


def blur(deviation, *children, **attributes):
    # A region relative to the bounds would be empty for a straight line.
    region = 'filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000"'
    effect = Definition(
        "filter", f'{region} color-interpolation-filters="sRGB"', element("feGaussianBlur", stdDeviation=deviation)
    )
    return group(*children, filter=effect, **attributes)


def glow(deviation, *children, opacity=1):
    """The children over a blurred copy of themselves; it reaches about 2.5 deviations out."""
    return blur(deviation, *children, opacity=opacity) + "".join(children)


def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(data, **attributes):
    return element("path", d=data, **attributes)


def line(data, colour, width, **attributes):
    """An unfilled path with round ends and joins."""
    return path(
        data,
        fill="none",
        stroke=colour,
        stroke_width=width,
        stroke_linecap="round",
        stroke_linejoin="round",
        **attributes,
    )


def rounded(data, paint, width, **attributes):
    """A filled path whose corners are rounded by an outline of its own paint."""
    return path(data, fill=paint, stroke=paint, stroke_width=width, stroke_linejoin="round", **attributes)


def text(x, y, words, size, **attributes):
    """Bold, centred on x, with its baseline at y."""
    return element(
        "text",
        words,
        x=x,
        y=y,
        font_size=size,
        font_family="Noto Sans",
        font_weight=700,
        text_anchor="middle",
        **attributes,
    )


def haze(x, y, radius_x, radius_y, colour, opacity):
    """A soft patch of light that fades to nothing at its rim."""
    falloff = ((0, 1), (0.25, 0.8), (0.5, 0.42), (0.75, 0.12), (1, 0))
    return ellipse(
        x, y, radius_x, radius_y, fill=radial(*((at, alpha(colour, opacity * share)) for at, share in falloff))
    )


def polar(radius, degrees):
    """The point `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    """Path data through the points, closed."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "z"


def sparkle(x, y, size, colour=WHITE, **attributes):
    return place(
        x, y, path("M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50z", fill=colour), scale=size / 100, **attributes
    )


def star(x, y, size, paint=GOLD, facets=True):
    corners = [polar(25 if i % 2 else 46, 36 * i) for i in range(10)]
    body = rounded(polygon(corners), paint, 10)
    lit = "".join(polygon([(0, 0), corners[i - 1], corners[i]]) for i in range(0, 10, 2))
    return place(x, y + size * 0.04, body, path(lit, fill=WHITE, opacity=0.24) if facets else "", scale=size / 100)


def note(x, y, size, colour=WHITE):
    head = place(-12, 30, ellipse(0, 0, 21, 16.5), rotate=-20)
    stem = path("M-2 28V-44q0-6 6-6 4 0 6 5c4 11 27 15 27 38 0 8-3 14-7 19 1-18-9-24-22-29V28z")
    return place(x, y, head, stem, scale=size / 100, fill=colour)


def coin(x, y, size):
    return place(
        x,
        y,
        circle(0, 0, 50, fill=("#FFC93C", "#D97A0B")),
        circle(0, -1.5, 46.5, fill=("#FFF1A8", GOLD[1])),
        circle(0, -1, 36, fill=("#F5A31A", "#FFD75E"), stroke="#DE8A10", stroke_width=2.5),
        note(-1, 1.5, 48, "#FFF1A8"),
        note(-1, -1, 48, AMBER),
        line("M-38-17A41 41 0 0 1-15-39", WHITE, 4, opacity=0.75),
        scale=size / 100,
    )


def diamond(x, y, size):
    facets = (
        ("M-26-36L-47-10H-20z", "#9AF1FF"),
        ("M-26-36L-20-10L0-36z", "#6FE3FF"),
        ("M0-36L-20-10H20z", "#E2FCFF"),
        ("M26-36L20-10L0-36z", "#8DEBFF"),
        ("M26-36L47-10H20z", "#45CDFB"),
        ("M-47-10H-20L0 42z", CYAN),
        ("M-20-10H20L0 42z", ("#A8F6FF", "#4FD4FF")),
        ("M47-10H20L0 42z", "#169BEE"),
    )
    return place(
        x,
        y,
        rounded("M-26-36H26L47-10L0 42L-47-10z", ("#C9FAFF", "#1FB6F5"), 5),
        *(path(data, fill=paint) for data, paint in facets),
        sparkle(-22, -22, 24),
        scale=size / 100,
    )


HEART_OUTLINE = (
    "M0 42C-20 28-48 9-48-15c0-16 12-27 25-27C-12-42-4-36 0-27 4-36 12-42 23-42c13 0 25 11 25 27C48 9 20 28 0 42z"
)


def heart(x, y, size, paint=HEART, **attributes):
    shine = line("M-36-17c0-8 5-13 12-14", WHITE, 6, opacity=0.6)
    return place(x, y, path(HEART_OUTLINE, fill=paint, **attributes), shine, scale=size / 100)


# The chest's parts share one origin, the middle of the seam between lid and body, and are `size`
# wide. The lid rises 0.38 sizes above the seam and the body hangs 0.44 below it.
CHEST = ("#C48BFF", "#5B2BC4")


def chest_body(x, y, size, colours=CHEST):
    light, dark = colours
    bands = (
        rect(left, 0, 13, 44, 2, fill=("#FFD24F", "#E88C12")) + circle(left + 6.5, 33, 2, fill=AMBER)
        for left in (-37, 24)
    )
    return place(
        x,
        y,
        path("M-47 0H47V36q0 7-7 7H-40q-7 0-7-7z", fill=(mix(light, dark, 0.55), dark)),
        line("M-46 18H46M-46 31H46", "#1B0B52", 1.2, opacity=0.35),
        *bands,
        rect(-50, 0, 100, 7, 2.5, fill=("#FFD24F", "#E88C12")),
        path("M-11 0H11V14q0 8-11 12-11-4-11-12z", fill=GOLD, stroke=AMBER, stroke_width=1),
        circle(0, 10, 3.4, fill="#5A2B06"),
        line("M0 11v7", "#5A2B06", 3),
        scale=size / 100,
    )


def chest_lid(x, y, size, colours=CHEST):
    light, dark = colours
    bands = (
        rect(left, -38, 13, 37, 3, fill=("#FFF1A8", GOLD[1])) + circle(left + 6.5, -15, 2, fill=AMBER)
        for left in (-37, 24)
    )
    return place(
        x,
        y,
        path("M-47 0V-12q0-24 24-24H23q24 0 24 24V0z", fill=(light, mix(light, dark, 0.6))),
        line("M-45-19H45", "#1B0B52", 1.2, opacity=0.25),
        line("M-17-30H17", WHITE, 3, opacity=0.45),
        *bands,
        rect(-50, -7, 100, 7, 2.5, fill=("#FFF1A8", "#FFC23A")),
        rect(-8, -11, 16, 11, 3, fill=("#FFF6C8", "#FFC23A")),
        scale=size / 100,
    )


def chest_open_lid(x, y, size, colours=CHEST):
    """The lid thrown back, seen from inside. It goes behind the body and rises 0.52 sizes."""
    dark = colours[1]
    return place(
        x,
        y,
        path("M-44 0L-48-36q-1-14 14-14H34q15 0 14 14L44 0z", fill=GOLD, stroke=GOLD[1], stroke_width=2),
        path("M-38 0L-41-34q-1-9 9-9H32q10 0 9 9L38 0z", fill=(mix(dark, "#0D0A2B", 0.55), dark)),
        haze(0, 0, 40, 38, GOLD[0], 0.95),
        rect(-8, -52, 16, 10, 3, fill=("#FFF6C8", "#FFC23A")),
        scale=size / 100,
    )


def chest(x, y, size, colours=CHEST):
    return chest_body(x, y, size, colours) + chest_lid(x, y, size, colours)
