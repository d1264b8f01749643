"""Turns a recipe, a list of layers of tones, noise and played notes, into stereo samples."""
import numpy as np

import score
from score import RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def times(count):
    return np.arange(count) / RATE


def curve(keys, count):
    """One number, or evenly spaced keys, spread over `count` samples."""
    keys = np.atleast_1d(keys)
    return np.interp(np.linspace(0, len(keys) - 1, count), np.arange(len(keys)), keys)


def tone(layer, count, pitch, _):
    phase = 2 * np.pi * np.cumsum(curve(layer["Tone"], count) * pitch) / RATE
    # Higher partials die sooner, as in anything that is struck.
    return sum(np.sin(phase * ratio) * np.exp(-times(count) * rank * layer.get("Damping", 0)) / (rank + 1)
               for rank, ratio in enumerate(layer.get("Partials", [1])))


def noise(layer, count, pitch, random):
    low, high = np.array(layer["Noise"]) * pitch
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6) * frequencies)
    samples = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * band, count)
    return samples / samples.std() / 2


def stroke(layer, random):
    count = int(layer["Seconds"] * RATE)
    spread = layer.get("Vary", 0)
    samples = (tone if "Tone" in layer else noise)(layer, count, 1 + random.uniform(-spread, spread), random)
    elapsed = times(count)
    if "Shape" in layer:
        envelope = curve(layer["Shape"], count) ** 2
    else:
        envelope = np.minimum(elapsed / 0.003, 1) * np.exp(-7 * elapsed / layer["Seconds"])
    if "Flutter" in layer:
        envelope *= np.sin(np.pi * layer["Flutter"] * elapsed) ** 2
    return samples * envelope * (1 - random.uniform(0, 2 * spread))


def render(recipe, random):
    length = recipe["Seconds"]
    mix = np.zeros((int(length * RATE), 2))

    def add(samples, start):
        room = mix[int(start * RATE):][: len(samples)]
        room += samples[: len(room)]

    for layer in recipe["Layers"]:
        if "Notes" in layer:
            played = score.render_phrase(layer["Program"], layer["Notes"], recipe["Tempo"])
            add(played / np.abs(played).max() * gain(layer.get("Gain", 0)), layer.get("At", 0))
            continue
        starts = np.atleast_1d(layer.get("At", 0))
        if "Scatter" in layer:
            count, latest = layer["Scatter"]
            starts = starts[0] + (np.arange(count) + random.uniform(0, 0.8, count)) / count * (latest - starts[0])
        for start in starts:
            angle = (1 + random.uniform(-1, 1) * layer.get("Width", 0)) * np.pi / 4
            sides = np.array([np.cos(angle), np.sin(angle)]) * gain(layer.get("Gain", 0))
            add(stroke(layer, random)[:, None] * sides, start)
    return mix
