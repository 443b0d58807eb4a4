"""The home screen's skins, by the number of the section that wears them."""

from typing import NamedTuple

from art.palette import CYAN, NIGHT, VIDEO


class Skin(NamedTuple):
    accent: str
    haze: str
    floor: str


SKINS = {
    1: Skin(CYAN, VIDEO[0], NIGHT[1]),  # Popular
    2: Skin("#FF7AC8", "#7A6BFF", "#3A1058"),  # Korea
    3: Skin("#FFB347", "#FF4D6D", "#38124E"),  # Rhythm
    4: Skin("#C9A0FF", "#33B8FF", "#2C1674"),  # POP
    5: Skin("#3DFFB5", "#2F7BFF", "#0E1F58"),  # EDM
    6: Skin("#6FB4FF", "#2FE0D0", "#141C68"),  # Recent
    7: Skin("#FF9AA8", "#FF5FA0", "#331250"),  # Japan
}
