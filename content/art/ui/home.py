"""The frame of the home screen: top bar, tabs and bottom bar, in every skin."""

from art.palette import INACTIVE, INK, WHITE
from art.raster import centred, svg
from art.shapes import alpha, circle, glow, haze, line, mix, path, rect
from art.ui import glyphs
from art.ui.glyphs import glyph
from art.ui.panels import rule
from art.ui.skins import SKINS

PAGES = {"home": glyphs.HOME, "store": glyphs.BAG, "song": glyphs.NOTES, "set": glyphs.COG}


def top_bar():
    return svg(3, 54, rect(0, 0, 3, 54, fill=(alpha("#07061A", 0.85), alpha(INK, 0.55))))


def counter():
    return svg(
        146, 32, rect(1, 1, 144, 30, 15, fill=alpha("#07061A", 0.8), stroke=alpha(INACTIVE, 0.45), stroke_width=1.5)
    )


def plus():
    return centred(24, 24, circle(0, 0, 11.5, fill=("#3DE8A8", "#10A874")), line("M-5.5 0H5.5M0-5.5V5.5", WHITE, 3))


def bar(width):
    return rect(0, 0, width, 94, fill=("#16103F", INK)) + rect(0, 0, width, 1.5, fill="#2E2670")


def chosen_page(accent):
    return svg(180, 94, bar(180), haze(90, 0, 105, 110, accent, 0.36), glow(3, rect(26, -4, 128, 8, 4, fill=accent)))


def chosen_page_icon(data, accent):
    wash = path(data, fill=alpha(accent, 0.2)) if data != glyphs.NOTES else ""
    return centred(56, 56, wash, glow(1.8, glyph(data, mix(accent, WHITE, 0.15)), opacity=0.7))


def chosen_tab(accent):
    """A pill. Only its middle third is stretched to the tab's text, so the round ends lie outside that."""
    outline = (3.5, 8.5, 83, 48, 24)
    wash = rect(*outline, fill=(alpha(accent, 0.3), alpha(accent, 0.1)))
    return svg(90, 65, wash, glow(1.4, rect(*outline, fill="none", stroke=accent, stroke_width=2.2), opacity=0.7))


def skinned(number, accent):
    folder = f"homeScene/scene_{number}"
    return {
        f"{folder}/btnOk.png": chosen_page(accent),
        f"{folder}/btnTopBg.png": chosen_tab(accent),
        **{f"{folder}/{page}Icon.png": chosen_page_icon(data, accent) for page, data in PAGES.items()},
    }


PICTURES = {
    "homeScene/topBarLayer/topBg.png": top_bar(),
    "homeScene/topBarLayer/topItemBg.png": counter(),
    "homeScene/topBarLayer/addIcon.png": plus(),
    "homeScene/topBgLine.png": rule(720, 2, alpha(INACTIVE, 0.6)),
    "homeScene/bottomBtnBg.png": svg(720, 94, bar(720)),
    "homeScene/btnBg.png": svg(180, 94, bar(180)),
    **{f"homeScene/{page}IconBg.png": centred(56, 56, glyph(data, INACTIVE)) for page, data in PAGES.items()},
    **{name: document for number, skin in SKINS.items() for name, document in skinned(number, skin.accent).items()},
}
