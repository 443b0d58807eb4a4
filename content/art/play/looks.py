"""The tile's measures and the colours of each picture series."""

from typing import NamedTuple

WIDTH, HEIGHT = 180, 320
INSET = 4
RADIUS = 18


class Look(NamedTuple):
    """A tile runs from `deep` at its far end to `light` at the end that is tapped."""

    deep: str
    middle: str
    bright: str
    light: str


class Series(NamedTuple):
    prefix: str
    variant: int

    def name(self, piece, kind="wf"):
        return f"{self.prefix}_{kind}1_pic_{self.variant}{piece}.png"

    def hold_name(self, piece):
        return f"{self.prefix}_wf1_pic_tx_{self.variant}_{piece}.png"


# The start tile's pale cyan label lies on the middle colour of these two, so it has to stay dark.
BLUE = Look("#2A4BEA", "#1668EE", "#2BC0FA", "#A5F8FF")
INDIGO = Look("#8A4DFF", "#4152F5", "#2FD8F5", "#C4FFF6")
MAGENTA = Look("#7A30E6", "#C43CF0", "#EE5CEA", "#FFA6EC")
ROSE = Look("#E0218F", "#FF4596", "#FF8AAE", "#FFE0D6")
MINT = Look("#08A5A8", "#14D3A0", "#6CF5A6", "#E2FFC2")
AMBER = Look("#F2672A", "#FEA21E", "#FFD04A", "#FFF4B8")

CALM = Series("R1", 1)
SPECIAL = {Series("R1", 2): INDIGO, Series("R2", 2): ROSE, Series("R3", 2): MINT}
TRANSITION = Series("G1", 1)

SINGLE_LOOKS = {CALM: BLUE, **SPECIAL}
LONG_LOOKS = {CALM: MAGENTA, **SPECIAL, TRANSITION: AMBER}
