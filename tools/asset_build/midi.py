"""Plays MIDI on the General MIDI sound font, with the synthesiser's library and no program of its own.

The library renders faster than real time into a WAV file, and starts nothing that outlives it.
"""

import ctypes
import threading
from pathlib import Path

from .jobs import AssetError

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
GAIN = 0.35  # quietly enough that nothing clips
LIBRARY = "libfluidsynth.so.3"
PLAYING = 1
FAILED = -1
WARNINGS_AND_BELOW = (2, 3, 4)  # its levels of warning, information and debugging

_library = None
_loading = threading.Lock()


def render(midi_file, wav_file, reverb=True):
    """Writes 16-bit stereo at RATE."""
    if not Path(SOUND_FONT).exists():
        raise AssetError(f"{SOUND_FONT} is not installed")
    synthesiser = library()
    settings = synthesiser.new_fluid_settings()
    try:
        for name, value in {
            "synth.gain": float(GAIN),
            "synth.sample-rate": float(RATE),
            "synth.reverb.active": int(reverb),
            "synth.chorus.active": 0,
            "synth.lock-memory": 0,
            "player.timing-source": "sample",
            "audio.file.name": str(wav_file),
            "audio.file.type": "wav",
            "audio.file.format": "s16",
        }.items():
            setter = {float: "setnum", int: "setint", str: "setstr"}[type(value)]
            argument = value.encode() if isinstance(value, str) else value
            if getattr(synthesiser, f"fluid_settings_{setter}")(settings, name.encode(), argument):
                raise AssetError(f"the synthesiser has no setting {name}")
        play(synthesiser, settings, str(midi_file).encode())
    finally:
        synthesiser.delete_fluid_settings(settings)


def play(synthesiser, settings, midi_file):
    synth = synthesiser.new_fluid_synth(settings)
    player = renderer = None
    try:
        if synthesiser.fluid_synth_sfload(synth, SOUND_FONT.encode(), 1) == FAILED:
            raise AssetError(f"the synthesiser cannot read {SOUND_FONT}")
        player = synthesiser.new_fluid_player(synth)
        if synthesiser.fluid_player_add(player, midi_file) or synthesiser.fluid_player_play(player):
            raise AssetError("the synthesiser cannot play the MIDI file")
        renderer = synthesiser.new_fluid_file_renderer(synth)
        if not renderer:
            raise AssetError("the synthesiser cannot write the WAV file")
        while synthesiser.fluid_player_get_status(player) == PLAYING:
            if synthesiser.fluid_file_renderer_process_block(renderer):
                raise AssetError("the synthesiser failed while writing the WAV file")
    finally:
        if renderer:
            synthesiser.delete_fluid_file_renderer(renderer)
        if player:
            synthesiser.fluid_player_stop(player)
            synthesiser.delete_fluid_player(player)
        synthesiser.delete_fluid_synth(synth)


def library():
    """The synthesiser's library, loaded once, with the types of what is called."""
    global _library
    with _loading:
        if _library is None:
            try:
                loaded = ctypes.CDLL(LIBRARY)
            except OSError:
                raise AssetError(f"{LIBRARY} is not installed") from None
            pointer, text, number = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int
            for name, result, arguments in (
                ("new_fluid_settings", pointer, ()),
                ("delete_fluid_settings", None, (pointer,)),
                ("fluid_settings_setnum", number, (pointer, text, ctypes.c_double)),
                ("fluid_settings_setint", number, (pointer, text, number)),
                ("fluid_settings_setstr", number, (pointer, text, text)),
                ("new_fluid_synth", pointer, (pointer,)),
                ("delete_fluid_synth", None, (pointer,)),
                ("fluid_synth_sfload", number, (pointer, text, number)),
                ("new_fluid_player", pointer, (pointer,)),
                ("delete_fluid_player", None, (pointer,)),
                ("fluid_player_add", number, (pointer, text)),
                ("fluid_player_play", number, (pointer,)),
                ("fluid_player_stop", number, (pointer,)),
                ("fluid_player_get_status", number, (pointer,)),
                ("new_fluid_file_renderer", pointer, (pointer,)),
                ("delete_fluid_file_renderer", None, (pointer,)),
                ("fluid_file_renderer_process_block", number, (pointer,)),
                ("fluid_set_log_function", pointer, (number, pointer, pointer)),
            ):
                function = getattr(loaded, name)
                function.restype, function.argtypes = result, arguments
            for level in WARNINGS_AND_BELOW:
                loaded.fluid_set_log_function(level, None, None)
            _library = loaded
    return _library
