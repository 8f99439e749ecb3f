"""Effect recipes to WAV files that are all equally loud.

A file `Sounds/FX/x.sfx` holds any number of effects. Each begins with its name in brackets and is
the sum of the layers on the lines that follow (see synth.py). "#" begins a comment.

    [zombie_pop] level=-3         decibels beside the other effects; "loop" makes it seamless
    tone length=0.1 pitch=300>900
    noise at=0.05 length=0.2 low=3000>400 gain=0.5

A level lies between LOWEST_LEVEL_DB, for a bed that many sources play at once (the trees), and
HIGHEST_LEVEL_DB, for a blast. Anything quieter is lost under the music on a phone's speaker.
"""

import array
import itertools
import math
import shlex
import wave
from pathlib import Path

from . import midi, synth
from .jobs import AssetError, Job

LOUDNESS_DB = -19
HIGHEST_PEAK_DB = -3
LOUDEST_STRETCH_SECONDS = 0.15
EDGE_SECONDS = 0.002
END_FADE_SECONDS = 0.03
LOOP_OVERLAP_SECONDS = 0.25
LOWEST_LEVEL_DB = -12
HIGHEST_LEVEL_DB = 4


def sounds(assets):
    """Yields each effect's job and its length in seconds."""
    method = b"".join(Path(file).read_bytes() for file in (__file__, synth.__file__, midi.__file__))
    for source in sorted(assets.rglob("*.sfx")):
        folder = source.parent.relative_to(assets).as_posix()
        try:
            for name, options, layers in parse(source.read_text()):
                seconds = max(layer.end for layer in layers)
                seconds -= LOOP_OVERLAP_SECONDS if "loop" in options else 0
                recipe = method + repr((options, layers)).encode()
                yield Job(f"{folder}/{name}.wav", recipe, maker(name, options, layers)), seconds
        except (IndexError, TypeError, ValueError) as error:
            raise AssetError(f"{source}: {error}") from None


def parse(text):
    effects = []
    for first, *rest in filter(None, (shlex.split(line, True) for line in text.splitlines())):
        options = dict(word.partition("=")[::2] for word in rest)
        if first.startswith("["):
            if not LOWEST_LEVEL_DB <= float(options.get("level", 0)) <= HIGHEST_LEVEL_DB:
                raise ValueError(f"{first} lies beyond {LOWEST_LEVEL_DB} to {HIGHEST_LEVEL_DB} dB")
            effects.append((first.strip("[]"), options, []))
        else:
            effects[-1][2].append(synth.Layer.parse(first, options))
    return effects


def maker(name, options, layers):
    def make(path):
        samples = synth.mix(layers, seed=name)
        samples = joined(samples) if "loop" in options else faded(samples)
        gain = 32767 * even_gain(samples) * 10 ** (float(options.get("level", 0)) / 20)
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, midi.RATE, 0, "NONE", ""))
            file.writeframes(array.array("h", (round(s * gain) for s in samples)).tobytes())

    return make


def faded(samples):
    rise, fall = EDGE_SECONDS * midi.RATE, min(END_FADE_SECONDS * midi.RATE, len(samples) / 4)
    last = len(samples) - 1
    return [s * min(1, i / rise, (last - i) / fall) for i, s in enumerate(samples)]


def joined(samples):
    """Blends the end into the beginning."""
    overlap = round(LOOP_OVERLAP_SECONDS * midi.RATE)
    body, tail = samples[:-overlap], samples[-overlap:]
    for i, sample in enumerate(tail):
        body[i] = body[i] * math.sqrt(i / overlap) + sample * math.sqrt(1 - i / overlap)
    return body


def even_gain(samples):
    stretch = min(round(LOUDEST_STRETCH_SECONDS * midi.RATE), len(samples))
    energy = [0, *itertools.accumulate(sample * sample for sample in samples)]
    rms = math.sqrt(max(b - a for a, b in zip(energy, energy[stretch:])) / stretch)
    if rms == 0:
        raise AssetError("the effect is silent")
    peak = max(map(abs, samples))
    return min(10 ** (LOUDNESS_DB / 20) / rms, 10 ** (HIGHEST_PEAK_DB / 20) / peak)
