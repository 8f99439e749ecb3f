"""Tunes and effects, and the index `sounds.tsv` from which the game knows how long each lasts."""

from . import effects, tunes
from .jobs import write_job


def jobs(assets):
    index = ""
    for job, seconds in [*tunes.sounds(assets), *effects.sounds(assets)]:
        index += f"{job.output}\t{round(seconds * 1000)}\n"
        yield job
    yield write_job("sounds.tsv", index.encode())
