"""The play screen's pictures, and all particle systems, skeletal animations and bitmap fonts."""

from art.play import animations, holds, hud, lettering, particles, stage, tiles


def build(pipeline):
    pipeline.run(job for topic in (stage, tiles, holds, hud, lettering, particles, animations) for job in topic.jobs())
