"""The layers that effects are made of.

    tone    a wave of `shape` sine, triangle, saw or square, at `pitch`
    noise   hiss; with `grains` (a second) it crackles
    voice   a throat at `pitch` that sings `vowel`, such as "u>a>o"
    notes   `play` ("C5 E5 G5+C6 - Bb4": "+" joins a chord, "-" rests, "Fs4" is sharp), one every
            `step` seconds, each held for `hold`, on General MIDI `instrument` 0 to 127, or on
            "drums" by number

A curve is a number, or several joined by ">" and spread evenly over the layer's length. Every
layer has the same peak before its `gain`.
"""

import array
import math
import random
import struct
import tempfile
import wave
from dataclasses import dataclass

from . import midi
from .midi import RATE

FORMANTS = {"a": (730, 1090), "e": (530, 1840), "i": (300, 2250), "o": (480, 820), "u": (320, 760)}
SHAPES = {
    "sine": lambda phase: math.sin(math.tau * phase),
    "triangle": lambda phase: abs(4 * phase - 2) - 1,
    "saw": lambda phase: 2 * phase - 1,
    "square": lambda phase: 1 if phase < 0.5 else -1,
}
NOTE_NAMES = "C D EF G A B"
TICKS_A_SECOND = 1000


@dataclass
class Layer:
    kind: str
    at: float = 0  # seconds
    length: float = 0.3
    gain: float = 1
    volume: str = ""  # a curve; without one a layer dies away as a struck thing does
    times: float = 1  # how often it sounds,
    every: float = 0  # and how far apart
    low: str = ""  # a curve in hertz: only what is lower passes
    high: str = ""  # only what is higher
    band: str = ""  # only what is near, the more narrowly the higher `q`
    q: float = 2
    pitch: str = "440"
    shape: str = "sine"
    vibrato: float = 0  # a share of the pitch
    tremolo: float = 0  # a share of the volume
    wobble: float = 6  # how often a second those two swing
    grains: float = 0
    vowel: str = "a"
    instrument: str = "0"
    play: str = ""
    step: float = 0.1
    hold: float = 0.25

    @staticmethod
    def parse(kind, options):
        if kind not in SOURCES:
            raise ValueError(f"there is no layer '{kind}'")
        types = Layer.__annotations__
        return Layer(kind, **{key: types.get(key, str)(text) for key, text in options.items()})

    @property
    def end(self):
        return self.at + (self.times - 1) * self.every + self.length

    @property
    def count(self):
        return round(self.length * RATE)

    def curve(self, points):
        """One value for each sample."""
        if isinstance(points, str):
            points = [float(point) for point in points.split(">")]
        if len(points) == 1:
            return points * self.count
        places = (i * (len(points) - 1) / self.count for i in range(self.count))
        return [points[int(p)] + (points[int(p) + 1] - points[int(p)]) * (p % 1) for p in places]

    def swing(self, i):
        return math.sin(math.tau * self.wobble * i / RATE)


def tone(layer, _chance, shape=None):
    shape, phase, samples = SHAPES[shape or layer.shape], 0, []
    for i, pitch in enumerate(layer.curve(layer.pitch)):
        phase = (phase + pitch * (1 + layer.vibrato * layer.swing(i)) / RATE) % 1
        samples.append(shape(phase))
    return samples


def noise(layer, chance):
    level, samples = 1, []
    for _ in range(layer.count):
        if layer.grains:
            level = chance.uniform(0.3, 1) if chance.random() < layer.grains / RATE else level * 0.996
        samples.append(level * chance.uniform(-1, 1))
    return samples


def voice(layer, chance):
    throat = [sample + chance.uniform(-0.2, 0.2) for sample in tone(layer, chance, "saw")]
    first, second = zip(*(FORMANTS[vowel] for vowel in layer.vowel.split(">")))
    chest, mouth = (filtered(throat, "band", layer.curve(list(f)), 6) for f in (first, second))
    return [a + 0.7 * b for a, b in zip(chest, mouth)]


def notes(layer, _chance):
    with tempfile.TemporaryDirectory() as folder:
        with open(f"{folder}/a.mid", "wb") as file:
            file.write(midi_file(layer))
        midi.render(f"{folder}/a.mid", f"{folder}/a.wav", reverb=False)
        with wave.open(f"{folder}/a.wav") as file:
            stereo = array.array("h", file.readframes(layer.count))
    samples = [left + right for left, right in zip(stereo[::2], stereo[1::2])]
    return samples + [0] * (layer.count - len(samples))


def note_number(name):
    if name.isdigit():
        return int(name)
    return 12 * (int(name[-1]) + 1) + NOTE_NAMES.index(name[0]) - name.count("b") + name.count("s")


def midi_file(layer):
    channel, program = (9, 0) if layer.instrument == "drums" else (0, int(layer.instrument))
    events = [(0, bytes([0xC0 | channel, program]))]
    for index, chord in enumerate(layer.play.split()):
        for number in map(note_number, chord.split("+") if chord != "-" else []):
            events.append((index * layer.step, bytes([0x90 | channel, number, 110])))
            events.append((index * layer.step + layer.hold, bytes([0x80 | channel, number, 0])))
    events.sort(key=lambda event: event[0])
    events.append((max(layer.length, events[-1][0]), b"\xff\x2f\x00"))

    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * TICKS_A_SECOND) - now
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
        now += wait
    # At MIDI's default tempo a beat is half a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


SOURCES = {"tone": tone, "noise": noise, "voice": voice, "notes": notes}


def filtered(samples, kind, cutoffs, q):
    """A state-variable filter, which stays stable while its cut-off moves."""
    first = second = 0
    passed = []
    for sample, cutoff in zip(samples, cutoffs):
        g = math.tan(math.pi * cutoff / RATE)
        high = (sample - (g + 1 / q) * first - second) / (1 + g * (g + 1 / q))
        band = g * high + first
        low = g * band + second
        first, second = g * high + band, g * band + low
        passed.append(low if kind == "low" else high if kind == "high" else band)
    return passed


def envelope(layer):
    """Whatever its shape, it begins and ends in silence, so that nothing clicks."""
    count = layer.count
    if layer.volume:
        levels = layer.curve(layer.volume)
    elif layer.kind == "notes":
        levels = [min(1, 4 * (count - i) / count) for i in range(count)]
    else:
        levels = [(1 - i / count) ** 2.5 for i in range(count)]
    edge = 0.002 * RATE
    return [
        level * min(1, i / edge, (count - i) / edge) * (1 - layer.tremolo * (1 + layer.swing(i)) / 2)
        for i, level in enumerate(levels)
    ]


def mix(layers, seed):
    chance = random.Random(seed)
    total = [0.0] * (round(max(layer.end for layer in layers) * RATE) + 1)
    for layer in layers:
        samples = SOURCES[layer.kind](layer, chance)
        for kind, q in (("low", 0.7), ("high", 0.7), ("band", layer.q)):
            if getattr(layer, kind):
                samples = filtered(samples, kind, layer.curve(getattr(layer, kind)), q)
        samples = [sample * level for sample, level in zip(samples, envelope(layer))]
        gain = layer.gain / (max(map(abs, samples)) or 1)
        for time in range(int(layer.times)):
            for i, sample in enumerate(samples, round((layer.at + time * layer.every) * RATE)):
                total[i] += sample * gain
    return total
