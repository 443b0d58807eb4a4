"""The progress bar with its marks, the song panel and the guide hand."""

from art.palette import CYAN, FREE, GOLD, INACTIVE, INK, WHITE
from art.play.canvas import centred, drawing, scene_jobs
from art.shapes import alpha, blur, circle, glow, haze, line, linear, note, path, place, rect, star

BAR_WIDTH, BAR_HEIGHT = 472, 14


def guide_hand():
    """The picture's top left corner lies on the middle of the tile; the finger stays below the label there."""
    outline = ("M-12 12a12 12 0 0 1 24 0V52a11 11 0 0 1 22 3v4a10.5 10.5 0 0 1 21 3v5a10 10 0 0 1 20 3V100"
               "q0 20-11 34H2Q-8 124-19 110L-41 82c-9-13 7-25 18-13L-12 81z")
    creases = line("M12 52V74M34 59V77M55 67V81", "#8E86CF", 3)
    hand = path(outline, fill=(WHITE, "#DCD8FF"), stroke=INK, stroke_width=4, stroke_linejoin="round")
    cuff = rect(-4, 130, 74, 22, 7, fill=GOLD, stroke=INK, stroke_width=4)
    return drawing(170, 210, place(28, 44, blur(5, path(outline, fill=INK), opacity=0.45), hand, creases, cuff, rotate=-27))


def note_badge(size):
    return centred(size, size, circle(0, 0, size / 2 - 2, fill=FREE, stroke=alpha(WHITE, 0.85), stroke_width=2),
                   note(-size * 0.02, 0, size * 0.54))


def jobs():
    rule = linear(alpha(CYAN, 0), (0.2, alpha(CYAN, 0.7)), (1, alpha(CYAN, 0)), towards=(1, 0))
    return scene_jobs({
        "newStart.png": guide_hand(),
        "wf1_pic_7.png": drawing(BAR_WIDTH, BAR_HEIGHT, rect(0, 0, BAR_WIDTH, BAR_HEIGHT, 7, fill=GOLD),
                                 line(f"M7 4H{BAR_WIDTH - 7}", WHITE, 2, opacity=0.5)),
        "wf1_pic_8.png": drawing(BAR_WIDTH, BAR_HEIGHT, rect(1, 1, BAR_WIDTH - 2, BAR_HEIGHT - 2, 6, fill=INK,
                                                            stroke="#6B63A8", stroke_width=2)),
        "wf1_pic_8_2.png": centred(34, 34, circle(0, 0, 15, fill=INK, stroke=WHITE, stroke_width=2.5),
                                   star(0, -0.5, 18, INACTIVE, facets=False)),
        "wf1_ic_1.png": centred(84, 84, haze(0, 0, 42, 42, GOLD[1], 0.7), star(0, -2, 58, INK, facets=False), star(0, -2, 50)),
        "wf1_ic_2.png": note_badge(46),
        "wf1_pic_9.png": drawing(420, 2, rect(0, 0, 420, 2, fill=rule)),
        "wf1_pic_7_2.png": centred(44, 44, haze(0, 0, 22, 22, CYAN, 0.9), glow(2, circle(0, 0, 12, fill=WHITE)),
                                   note(0, 0, 15, FREE[1])),
    })
