"""Plays a score, or a single phrase, on FluidSynth's General MIDI instruments."""
import random
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
TICKS_PER_BEAT = 480
TAIL_BEATS = 6
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(letter, accidental):
    return STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def note_key(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return pitch_class(letter, accidental) + 12 * (int(octave) + 1)


def chord_keys(chord, octave):
    """Maps the degrees that a pattern may name to the keys of a major or minor chord."""
    letter, accidental, minor = re.fullmatch(r"([A-G])([#b]?)(m?)", chord).groups()
    root = pitch_class(letter, accidental) + 12 * (octave + 1)
    third = 3 if minor else 4
    above = {"1": 0, "3": third, "5": 7, "8": 12, "9": 14, "10": 12 + third, "12": 19}
    return lambda degree: root + above[degree]


def phrase(text, start, key_of=note_key):
    """Reads "C5:2 E5+G5 -:0.5" into (beat, length, key) notes; also gives the beat at which it ends."""
    notes = []
    for word in text.split():
        names, _, beats = word.partition(":")
        length = float(beats or 1)
        notes += [(start, length, key_of(name)) for name in names.split("+") if name != "-"]
        start += length
    return notes, start


def bars(texts, start, beats_per_bar, keys_of):
    notes = []
    for number, (text, key_of) in enumerate(zip(texts, keys_of, strict=True)):
        played, end = phrase(text, start + number * beats_per_bar, key_of)
        if abs(end - start - (number + 1) * beats_per_bar) > 0.01:
            raise ValueError(f"the bar '{text.strip()}' does not have {beats_per_bar} beats")
        notes += played
    return notes


def render(score):
    """Each entry of Form names a section, the voices that accompany it, and which voice takes its tune."""
    per_bar = score["BeatsPerBar"]
    parts = {name: [] for name in score["Voices"]}
    start = 0
    for entry in score["Form"]:
        section = score["Sections"][entry["Section"]]
        chords = section["Chords"].split()
        if "Tune" in entry:
            parts[entry["Tune"]] += bars(section["Tune"].split("|"), start, per_bar, [note_key] * len(chords))
        for name in entry["With"]:
            voice = score["Voices"][name]
            keys_of = [chord_keys(chord, voice["Octave"]) for chord in chords]
            parts[name] += bars([voice["Pattern"]] * len(chords), start, per_bar, keys_of)
        start += per_bar * len(chords)
    return play([(score["Voices"][name], notes) for name, notes in parts.items()], score["Tempo"], per_bar)


def render_phrase(program, text, tempo):
    return play([({"Program": program, "Velocity": 88, "Reverb": 40}, phrase(text, 0)[0])], tempo, 1)


def midi_file(parts, tempo, beats_per_bar):
    hand = random.Random(1)
    events = [(0, b"\xff\x51\x03" + struct.pack(">I", round(60e6 / tempo))[1:])]
    for channel, (voice, notes) in enumerate(parts):
        events += [(0, bytes([0xC0 + channel, voice["Program"]])),
                   (0, bytes([0xB0 + channel, 10, 64 + voice.get("Pan", 0)])),
                   (0, bytes([0xB0 + channel, 91, voice.get("Reverb", 80)]))]
        for beat, length, key in notes:
            key += voice.get("Transpose", 0)
            # No player is exact, and every one leans on the first beat.
            begin = beat + hand.uniform(0.01, 0.03)
            velocity = voice["Velocity"] + hand.randint(-5, 5) + (6 if beat % beats_per_bar == 0 else 0)
            events += [(begin, bytes([0x90 + channel, key, velocity])),
                       (beat + length, bytes([0x80 + channel, key, 0]))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + TAIL_BEATS, b"\xff\x2f\x00"))

    track, now = b"", 0
    for beat, message in events:
        delta = round(beat * TICKS_PER_BEAT) - now
        now += delta
        track += bytes([0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift] + [delta & 0x7F])
        track += message
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(parts, tempo, beats_per_bar):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(midi_file(parts, tempo, beats_per_bar))
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-C", "0",
                        "-o", "synth.reverb.room-size=0.6", "-o", "synth.dynamic-sample-loading=1",
                        "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)
