"""The pictures of the menus and dialogs. Each module has a table from asset name to SVG document."""

from art import raster
from art.ui import backdrops, brand, buttons, covers, home, icons, overlays, panels, records, rows, treasure

# The screens show these larger than their size.
ENLARGED = (
    "btn/startBtn",
    "btnIcon/homeAdIcon",
    "btnIcon/coinSamll",
    "btnIcon/DiamondNew",
    "btnIcon/AdRelive",
    "layers/cdDi22",
    "songIcon/",
)


def build(pipeline):
    jobs = [raster.backdrop(name, document) for name, document in backdrops.PICTURES.items()]
    for module in (brand, buttons, covers, home, icons, overlays, panels, records, rows, treasure):
        jobs += [
            raster.picture(name, document, twin=name.startswith(ENLARGED)) for name, document in module.PICTURES.items()
        ]
    pipeline.run(jobs)
