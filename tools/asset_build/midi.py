"""Plays MIDI on the General MIDI sound font."""

from .jobs import call

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


def render(midi_file, wav_file, reverb=True):
    """Writes 16-bit stereo, quietly enough that nothing clips."""
    call(
        ["fluidsynth", "-niq", "-g", "0.35", "-r", str(RATE), "-R", str(int(reverb)), "-C", "0"]
        + ["-O", "s16", "-F", str(wav_file), SOUND_FONT, str(midi_file)]
    )
