"""ABC tunes to Ogg files that loop without a gap and are all equally loud.

A tune is written out in full, without repeat signs, in one metre and at one tempo.
"""

import re
import tempfile
from fractions import Fraction
from pathlib import Path

from . import midi
from .jobs import AssetError, Job, call

LOUDNESS_DB = -24
HIGHEST_PEAK_DB = -3
RING_OUT_SECONDS = 3


def sounds(assets):
    """Yields each tune's job and its length in seconds."""
    method = Path(__file__).read_bytes() + Path(midi.__file__).read_bytes()
    for source in sorted(assets.rglob("*.abc")):
        seconds = length(source.read_text())
        output = source.relative_to(assets).with_suffix(".ogg").as_posix()
        yield Job(output, method + source.read_bytes(), maker(source, seconds)), seconds


def length(tune):
    metre = Fraction(re.search(r"^M:(\S+)", tune, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", tune, re.M).groups()
    first_voice = re.split(r"^V:.*", tune, flags=re.M)[1]
    return float(first_voice.count("|") * metre / Fraction(beat) * 60 / int(tempo))


def maker(source, seconds):
    def make(path):
        with tempfile.TemporaryDirectory() as folder:
            notes, played, tail, loop = (f"{folder}/{n}" for n in ("a.mid", "a.wav", "b.wav", "c.wav"))
            report = call(["abc2midi", source, "-o", notes]).decode()
            if re.search("Warning|Error", report):
                raise AssetError(report)
            midi.render(notes, played)

            # What still rings when the tune ends is heard over its beginning.
            end = f"{round(seconds * midi.RATE)}s"
            pad = ["pad", "0", str(RING_OUT_SECONDS)]
            call(["sox", "-R", played, tail, *pad, "trim", end, str(RING_OUT_SECONDS)])
            call(["sox", "-Rm", "-v1", played, "-v1", tail, loop, *pad, "trim", "0", end])

            rms, peak = levels(loop)
            gain = min(LOUDNESS_DB - rms, HIGHEST_PEAK_DB - peak)
            call(["sox", "-R", loop, "-C", "3", path, "gain", f"{gain:.2f}"])

    return make


def levels(wav_file):
    report = call(["sox", wav_file, "-n", "stats"], report=True).decode()
    return (float(re.search(rf"{name} lev dB\s+(\S+)", report)[1]) for name in ("RMS", "Pk"))
