"""The judgement words and the bitmap fonts."""

import math
from pathlib import PurePosixPath
from typing import NamedTuple

from art.palette import GOLD, INK, WHITE
from art.play.canvas import centred, drawing, scene_jobs
from art.shapes import linear, text
from pipeline import file_job

# Noto Sans Bold, in ems.
CAP_HEIGHT = 0.714
ADVANCES = {**dict.fromkeys("0123456789", 0.572), "X": 0.667}

JUDGEMENTS = {
    "Great.png": ("GREAT", ("#D6FCFF", "#33D1FF")),
    "Cool.png": ("COOL", ("#DFFFD2", "#2FE0A0")),
    "Miss.png": ("MISS", ("#FFB3C0", "#FF3B62")),
}


class Font(NamedTuple):
    nominal_size: int  # the font size at which a label shows the glyphs unscaled
    glyph_size: int
    colours: tuple
    edge: float
    style: str = "normal"
    drop: int = 0  # how far the glyphs sit below the middle of their line


FONTS = {
    "fonts/xt_pgcm_t_1_2/fsz.fnt": Font(25, 76, (WHITE, "#DDF4FF"), edge=4.5),
    "fonts/xt_pgcm_t_1_2/lianjishu.fnt": Font(36, 36, (WHITE, "#FFF1C2"), edge=3.2, style="italic"),
    "fonts/prefect/lianjishu.fnt": Font(72, 78, (WHITE, "#FFEFC4"), edge=0, drop=12),
}


def outlined(x, y, words, size, colours, edge, style):
    """Capitals centred on (x, y). The dark edge keeps them readable over a tile."""
    baseline = y + size * CAP_HEIGHT / 2
    paint = linear((0.3, colours[0]), (0.8, colours[1]))
    return text(x, baseline, words, size, fill=paint, stroke=INK, stroke_width=2 * edge, stroke_linejoin="round",
                paint_order="stroke", font_style=style)


def word(words, size, colours=GOLD):
    return centred(round(size * (0.34 * len(words) + 0.3)) * 2, size + 10,
                   outlined(-size * 0.04, 0, words, size, colours, size * 0.075, "italic"))


def font_jobs(name, font):
    page = PurePosixPath(name).with_suffix(".png")
    width, height = 2 * math.ceil(font.glyph_size * 0.45 + font.edge), 2 * math.ceil(font.glyph_size * 0.45 + font.edge + 2)
    records = [f"info size={font.nominal_size}", f"common lineHeight={height}", f'page file="{page.name}"']
    glyphs = []
    for index, (character, ems) in enumerate(ADVANCES.items()):
        # Spaced a little wide, so that one glyph's edge does not bite into the one before.
        advance, left = round(ems * font.glyph_size + font.edge / 3), index * (width + 2)
        glyphs.append(outlined(left + width / 2, height / 2, character, font.glyph_size, font.colours, font.edge, font.style))
        records.append(f"char id={ord(character)} x={left} y=0 width={width} height={height} "
                       f"xoffset={(advance - width) // 2} yoffset={font.drop} xadvance={advance}")
    return [file_job(f"assets/{name}", "\n".join(records) + "\n"),
            drawing(len(ADVANCES) * (width + 2), height, *glyphs).job(str(page))]


def jobs():
    words = scene_jobs({name: word(words, 64, colours) for name, (words, colours) in JUDGEMENTS.items()})
    return words + [job for name, font in FONTS.items() for job in font_jobs(name, font)]
