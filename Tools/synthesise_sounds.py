#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into _Game/Resources as Ogg Vorbis files.

Needs numpy and oggenc (Debian: python3-numpy, vorbis-tools). All noise is seeded, so a second run writes the same
files. Everything is in C major, so that effects harmonise with either tune.

Each effect is set to a loudness of its own, measured as the loudest tenth of a second after the ear's weighting, so
that the sounds heard hundreds of times (taps and coins) stay the quietest. No peak reaches the ceiling below.

    Tools/synthesise_sounds.py [NAME...]
"""

import argparse
import subprocess
import zlib
from functools import partial
from pathlib import Path

import numpy as np

RATE = 44100
TAU = 2 * np.pi
RESOURCES = Path(__file__).resolve().parent.parent / "_Game" / "Resources"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# Building blocks


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "A4" or "F#3"."""
    midi = 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** ((midi - 69) / 12)


def faded(signal, attack=0.005, release=0.02):
    """The signal with its two ends eased to silence."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(t / attack, t[::-1] / release))
    return signal * np.sin(ramp * np.pi / 2) ** 2


def mix(*layers):
    """Sums (start in seconds, gain, signal) layers."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        result[samples(start):samples(start) + len(signal)] += gain * signal
    return result


def contour(frequencies, seconds):
    """One frequency per sample, gliding through evenly spaced waypoints."""
    position = np.linspace(0, len(frequencies) - 1, samples(seconds))
    return np.exp(np.interp(position, range(len(frequencies)), np.log(frequencies)))


def oscillate(frequency, harmonics=(1,)):
    phase = TAU * np.cumsum(frequency) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(rng, seconds, low, high):
    """Noise of unit power between two frequencies."""
    count = samples(seconds)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4)
    signal = np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * band, count)
    return signal / signal.std()


def reverberation(rng, signal, seconds):
    """The room's answer to a signal. What rings past the end wraps round to the start."""
    response = faded(noise(rng, seconds, 250, 4500) * np.exp(-7 * timeline(seconds) / seconds), attack=0.025)
    response /= np.linalg.norm(response)
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def in_room(rng, signal, seconds=0.4):
    padded = np.pad(signal, (0, samples(seconds)))
    return padded + 0.1 * reverberation(rng, padded, seconds)


# Instruments: each takes a frequency and a length in seconds


def struck(frequency, seconds, partials):
    """A struck body, from (frequency ratio, level, speed of decay) partials."""
    t = timeline(seconds)
    return faded(sum(level * np.sin(TAU * frequency * ratio * t) * np.exp(-5 * decay * t / seconds)
                     for ratio, level, decay in partials if frequency * ratio < 12000))


def marimba(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (2, 0.08, 2), (4, 0.25, 4), (9.2, 0.04, 10)])


def bell(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (2, 0.28, 1.6), (3, 0.1, 2.5), (5.4, 0.05, 5)])


def coin(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (2.76, 0.2, 2), (5.4, 0.05, 4)])


def wood(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (1.58, 0.5, 1.5), (2.57, 0.35, 2), (4.2, 0.15, 3)])


def harp(frequency, seconds):
    return struck(frequency, seconds, [(n, n ** -1.8, 0.5 + 0.4 * n) for n in range(1, 9)])


def bass(frequency, seconds):
    # The overtones carry the line on speakers too small for the fundamental.
    tone = struck(frequency, seconds, [(1, 1, 0.35), (2, 0.55, 0.55), (3, 0.25, 0.9), (4, 0.1, 1.3)])
    return faded(tone, 0.008, 0.06)


def wind_instrument(frequency, seconds, harmonics):
    t = timeline(seconds)
    vibrato = 1 + 0.004 * np.sin(TAU * 5.2 * t) * np.clip((t - 0.15) / 0.3, 0, 1)
    return faded(oscillate(frequency * vibrato, harmonics) * (0.7 + 0.3 * np.exp(-4 * t)), 0.03, 0.08)


flute = partial(wind_instrument, harmonics=(1, 0.22, 0.09, 0.02))
reed = partial(wind_instrument, harmonics=(1, 0.05, 0.36, 0.04, 0.13, 0.02, 0.04))
horn = partial(wind_instrument, harmonics=(1, 0.6, 0.35, 0.2, 0.1, 0.05))


def strings(frequency, seconds):
    voices = (oscillate(np.full(samples(seconds), frequency * detune), (1, 0.35, 0.15, 0.06))
              for detune in (0.997, 1, 1.004))
    return faded(sum(voices) / 3, 0.35, 0.4)


# Gestures


def run(instrument, notes, step, seconds):
    """Notes played one after another, `step` seconds apart."""
    return mix(*((i * step, 1, instrument(pitch(note), seconds)) for i, note in enumerate(notes.split())))


def blip(frequencies, seconds, harmonics=(1, 0.15)):
    return faded(oscillate(contour(frequencies, seconds), harmonics) * np.exp(-3 * timeline(seconds) / seconds))


def puff(rng, seconds, low, high):
    return faded(noise(rng, seconds, low, high) * np.exp(-6 * timeline(seconds) / seconds))


def whoosh(rng, frequencies, seconds):
    """A swell of air whose pitch follows the waypoints."""
    air = noise(rng, seconds, 20, 260) * oscillate(contour(frequencies, seconds))
    return faded(air, 0.45 * seconds, 0.55 * seconds)


# Effects


def button(rng):
    return mix((0, 1, blip((520, 784, 784), 0.07)), (0, 0.08, puff(rng, 0.015, 1500, 4000)))


def open_menu(rng):
    return mix((0, 0.15, whoosh(rng, (700, 1800), 0.16)), (0.02, 1, run(marimba, "G4 D5", 0.07, 0.25)))


def open_gem_shop(rng):
    return in_room(rng, run(bell, "G6 E6 G6 C7", 0.06, 0.4))


def open_dragon_shop(rng):
    return in_room(rng, mix((0, 1, run(marimba, "C5 E5 G5", 0.055, 0.25)), (0.17, 0.5, blip((880, 1400, 1175), 0.13))))


def buy_with_coins(rng):
    return mix((0, 0.7, wood(330, 0.07)), (0, 0.12, puff(rng, 0.07, 2500, 7000)),
               (0.04, 0.6, run(coin, "E6 A6", 0.04, 0.12)), (0.13, 0.7, run(coin, "G6 C7", 0.008, 0.35)))


def buy_with_gems(rng):
    return in_room(rng, mix((0, 0.6, harp(pitch("A4"), 0.4)), (0, 0.6, run(bell, "A5 D6 E6 A6 D7", 0.04, 0.4))))


def out_of_money(_rng):
    mellow = (1, 0.3, 0.2, 0.05)
    return mix((0, 1, blip((392, 392, 370), 0.17, mellow)), (0.16, 1, blip((330, 330, 262), 0.34, mellow)))


def area_full(_rng):
    return mix((0, 1, wood(294, 0.16)), (0.14, 1, wood(294, 0.24)), (0.14, 0.5, blip((220, 196), 0.2)))


def touch_dragon(_rng):
    return faded(blip((480, 900, 1040, 820), 0.12, (1, 0.3, 0.08)), attack=0.012)


def collect_coin(_rng):
    return mix((0, 0.6, coin(pitch("G6"), 0.07)), (0.045, 1, coin(pitch("C7"), 0.16)))


def drop_coins(level, rng):
    """A plop and one clink per coin level: the larger the hoard, the deeper and longer the sound."""
    plop = pitch("A5 G5 E5 D5 C5 A4 G4".split()[level])
    clinks = "E6 G6 D6 A6 E6 C7 G6".split()[:level + 1]
    return mix((0, 1, blip((plop, plop / 2), 0.07 + 0.012 * level)),
               *((0.03 + 0.036 * i + rng.uniform(0, 0.012), 0.5 * 0.92 ** i, coin(pitch(note), 0.12))
                 for i, note in enumerate(clinks)))


def open_crate(rng):
    planks = ((0.05 + 0.04 * i + rng.uniform(0, 0.015), 0.5 * 0.75 ** i, wood(rng.uniform(380, 760), 0.07))
              for i in range(4))
    return mix((0, 1, wood(196, 0.16)), (0, 0.3, puff(rng, 0.12, 500, 3000)), (0.1, 0.4, blip((330, 880), 0.1)),
               *planks)


def merge(rng):
    return in_room(rng, mix((0, 1, blip((262, 784), 0.11)), (0.07, 0.7, run(marimba, "G5 C6 E6", 0.05, 0.28))), 0.25)


def discover_dragon(rng):
    return in_room(rng, mix((0, 0.5, run(harp, "C4 E4 G4 C5 E5 G5", 0.04, 0.5)),
                            (0.25, 0.5, run(horn, "G4 C5 E5", 0.12, 0.15)),
                            (0.62, 0.33, run(horn, "C4 E4 C5 G5", 0.004, 0.75)),
                            (0.62, 0.3, run(bell, "C6 E6 G6 C7 E7", 0.08, 0.8))), 0.7)


def achievement(rng):
    return in_room(rng, mix((0, 0.8, run(bell, "G5 G5 A5 B5", 0.1, 0.25)), (0.42, 0.6, run(bell, "E5 G5 C6", 0.01, 1)),
                            (0, 0.4, run(harp, "G3 D4", 0.01, 0.45)), (0.42, 0.5, run(harp, "C4 G4", 0.01, 0.9))), 0.6)


def bonus_flight(rng):
    """Wing beats and a call; the jingle comes as the flyer crosses the field."""
    wings = ((0.33 * i, 0.25 * np.sin(np.pi * (i + 1) / 11), whoosh(rng, (520, 240), 0.26)) for i in range(10))
    return in_room(rng, mix((0, 0.6, blip((523, 880, 784), 0.2)), (0.2, 0.7, blip((659, 1175, 1047, 988), 0.45)),
                            (1.7, 0.3, run(bell, "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.11, 0.6)), *wings))


def zoom_in(rng):
    """Closer: a quick rise to a high chime."""
    return mix((0, 0.5, whoosh(rng, (600, 2600), 0.34)), (0.06, 0.5, run(harp, "C5 G5 C6", 0.06, 0.2)),
               (0.2, 0.3, bell(pitch("E6"), 0.25)))


def zoom_out(rng):
    """Farther: a slow, low sweep down."""
    return mix((0, 0.5, whoosh(rng, (1400, 300), 0.62)), (0.1, 0.55, run(harp, "G4 D4 G3", 0.12, 0.4)))


def shooting_star(rng):
    return in_room(rng, mix((0, 0.2, whoosh(rng, (3600, 1100), 0.55)), (0, 0.3, blip((2637, 1047), 0.5)),
                            (0.03, 0.35, run(bell, "E7 C7 A6 G6 E6", 0.07, 0.25))))


def collect_start(rng):
    return mix((0, 0.25, whoosh(rng, (900, 2800), 0.25)), (0, 0.7, run(harp, "G5 A5 C6 D6", 0.04, 0.18)))


def collect_arrive(_rng):
    return mix((0, 1, bell(pitch("E6"), 0.16)), (0.015, 0.35, bell(pitch("B6"), 0.12)))


# Name: (recipe, loudness in LUFS). The more often a sound is heard, the quieter it is: taps and coins stay below
# -26, everything else above -24.
EFFECTS = {
    "sfx_button": (button, -27),
    "snd_button_menu_in": (open_menu, -19),
    "snd_button_shop": (open_gem_shop, -17),
    "snd_button_cow_shop": (open_dragon_shop, -18),
    "snd_button_buy_using_coins": (buy_with_coins, -17),
    "snd_button_buy_using_gems": (buy_with_gems, -15),
    "snd_cow_shop_out_of_money_popup": (out_of_money, -16),
    "snd_cow_shop_popup_area_full": (area_full, -17),
    "snd_ingame_touch_cow": (touch_dragon, -27),
    "snd_ingame_coin_spawn": (collect_coin, -30),
    "snd_ingame_leve01_woddbox_hit_ground_var_02": (open_crate, -20),
    "snd_ingame_combine_cow_transcend_to_level_02": (merge, -16),
    "snd_ingame_anim_new_evo_discovered": (discover_dragon, -13),
    "snd_ingame_feedback_achievement_unlocked": (achievement, -14),
    "snd_ingame_bird_bar_full_bird_crap_anim": (bonus_flight, -13),
    "snd_ingame_button_zoom_out": (zoom_out, -21),
    "snd_ingame_button_zoom_in": (zoom_in, -21),
    "snd_ingame_level04_shooting_star_passing_var_01": (shooting_star, -22),
    "collect_start": (collect_start, -19),
    "collect_arrive": (collect_arrive, -29),
    # One level deeper, half a decibel louder.
    **{f"snd_ingame_cow_poop_{level + 1:02}": (partial(drop_coins, level), -32 + level / 2) for level in range(7)},
}


# Music
#
# A melody is written in bars of eight quavers: a note starts on its quaver, "-" holds it and "." rests.
# A harmony has one or two chords to the bar.

# Name: (root, second bass note, voicing)
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "C6": ("C3", "G2", "A3 E4 G4"),
    "C7": ("C3", "G2", "Bb3 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "D7": ("D3", "A2", "A3 C4 F#4"),
    "Em": ("E2", "B2", "G3 B3 E4"),
    "E7": ("E2", "B2", "G#3 D4 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "Fm": ("F2", "C3", "Ab3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "G7": ("G2", "D3", "B3 D4 F4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
    "A7": ("A2", "E2", "G3 C#4 E4"),
}

MEADOW_OPENING = "E5 - G5 - G5 - A5 G5 | E5 - - D5 C5 - . . | F5 - A5 - A5 - C6 A5 | G5 - - - - - . . |"
MEADOW_QUESTION = (MEADOW_OPENING + "A5 - G5 F5 C5 - F5 - | G5 - E5 D5 C5 - E5 - | D5 - E5 F5 A5 - F5 E5 |"
                   "D5 - - - - - . .", "C | Am | F | G | F | C | Dm | G")
MEADOW_ANSWER = (MEADOW_OPENING + "A5 - B5 C6 A5 - F5 - | G5 - C6 G5 E5 - C5 - | F5 - E5 D5 D5 - B4 D5 |"
                 "C5 - - - - - . .", "C | Am | F | G | F | C Am | Dm G | C")
MEADOW_BRIDGE = ("A4 - C5 - E5 - - D5 | B4 - - - G4 - . . | A4 - C5 - F5 - - G5 | E5 - - - - - . . |"
                 "F5 - - E5 D5 - A4 - | G5 - - F5 E5 - C5 - | A5 - - G5 F5 - E5 F5 | G5 - - - D5 - . .",
                 "Am | Em | F | C | Dm | C | F | G")

MARKET_OPENING = "E5 G5 . A5 - G5 E5 . | C#5 E5 . A5 - - . . | F#5 A5 . C6 - A5 F#5 D5 | F5 - D5 B4 - - . . |"
MARKET_QUESTION = (MARKET_OPENING + "E5 G5 . A5 - G5 E5 C5 | E5 - C#5 A4 - - . E5 | F5 E5 D5 A4 . D5 E5 F5 |"
                   "G5 - . G4 A4 B4 D5 D#5", "C6 | A7 | D7 | G7 | C6 | A7 | Dm | G7")
MARKET_BRIDGE = ("E5 - - - B4 - D5 E5 | C5 - - - A4 - . . | G5 - - - E5 - G5 Bb5 | A5 - - - F5 - . . |"
                 "A5 - F5 A5 Ab5 - F5 . | G5 - E5 G5 A5 - E5 . | F#5 - D5 F#5 A5 - C6 . | B5 - G5 . F5 - D5 .",
                 "E7 | Am | C7 | F | F Fm | C A7 | D7 | G7")
MARKET_ANSWER = (MARKET_OPENING + "E5 G5 . C6 - Bb5 G5 . | A5 - F5 . Ab5 - F5 . | G5 E5 C5 E5 D5 - B4 D5 |"
                 "C5 - . . . G4 A4 C5", "C6 | A7 | D7 | G7 | C7 | F Fm | C G7 | C6")


class Loop:
    """A stereo piece without ends: a note that rings past the last bar sounds on in the first."""

    def __init__(self, rng, bars, tempo, swing=0.0):
        self.rng = rng
        self.quaver = 30 / tempo
        self.swing = swing
        self.channels = np.zeros((2, samples(bars * 8 * self.quaver)))

    def time(self, quaver):
        return (quaver + self.swing * (quaver % 2)) * self.quaver

    def play(self, quaver, signal, gain, pan=0.0):
        """Adds a note, a little uneven in time and strength as a player's would be."""
        start = samples(self.time(quaver) + self.rng.uniform(0.01, 0.018))
        places = (start + np.arange(len(signal))) % self.channels.shape[1]
        angle = (pan + 1) * np.pi / 4
        self.channels[:, places] += np.outer((np.cos(angle), np.sin(angle)), signal) * gain * self.rng.uniform(0.88, 1)

    def melody(self, start, score, instrument, gain, pan=0.0, ring=0.0, octave=0):
        """Plays a melody from quaver `start` on; each note rings `ring` seconds past its written length."""
        tokens = score.replace("|", " ").split() + ["."]
        for i, token in enumerate(tokens):
            if token not in ("-", "."):
                end = next(j for j in range(i + 1, len(tokens)) if tokens[j] != "-")
                seconds = self.time(end) - self.time(i) + ring
                self.play(start + i, instrument(pitch(token) * 2 ** octave, seconds), gain, pan)

    def finish(self, room_seconds, wetness):
        return np.stack([dry + wetness * reverberation(self.rng, dry, room_seconds) for dry in self.channels], axis=1)


def half_bars(start, harmony):
    """Yields (quaver, bass frequency, chord frequencies) for each half bar. A held chord alternates its bass."""
    for bar, text in enumerate(harmony.split("|")):
        names = text.split()
        for half, name in enumerate((names[0], names[-1])):
            root, second, voicing = CHORDS[name]
            low = second if half == 1 and len(names) == 1 else root
            yield start + 8 * bar + 4 * half, pitch(low), [pitch(note) for note in voicing.split()]


def meadow_theme(rng):
    """The field's tune: an unhurried song for flute and bells over a harp."""
    # Melody and harmony, lead instrument, its gain, how long it rings, and whether the shaker plays.
    sections = [(MEADOW_QUESTION, flute, 0.36, 0.04, False), (MEADOW_ANSWER, bell, 0.5, 0.9, True),
                (MEADOW_BRIDGE, reed, 0.3, 0.04, False), (MEADOW_ANSWER, flute, 0.36, 0.04, True)]
    loop = Loop(rng, bars=8 * len(sections), tempo=100)
    for index, ((melody, harmony), lead, gain, ring, shaker) in enumerate(sections):
        start = 64 * index
        loop.melody(start, melody, lead, gain, pan=0.1, ring=ring)
        if index == len(sections) - 1:
            loop.melody(start, melody, bell, 0.08, pan=0.5, ring=0.5, octave=1)
        for quaver, low, chord in half_bars(start, harmony):
            loop.play(quaver, bass(low, 3.8 * loop.quaver), 0.36)
            for step, voice in enumerate((0, 1, 2, 1)):
                loop.play(quaver + step, harp(chord[voice], 1.1), 0.19 if step else 0.24, pan=-0.45)
                if shaker:
                    loop.play(quaver + step, puff(rng, 0.09, 4500, 9000), 0.025 if step == 2 else 0.011, pan=0.4)
            for frequency, pan in zip(chord, (-0.6, 0.3, 0.7)):
                loop.play(quaver, strings(frequency, 4 * loop.quaver + 0.35), 0.07, pan)
    return loop.finish(room_seconds=1.8, wetness=0.17)


def market_theme(rng):
    """The shops' tune: a swinging marimba over an oom-pah band."""
    sections = [(MARKET_QUESTION, marimba, 0.62, 0.4), (MARKET_BRIDGE, reed, 0.3, 0.02),
                (MARKET_ANSWER, marimba, 0.62, 0.4)]
    loop = Loop(rng, bars=8 * len(sections), tempo=126, swing=0.26)
    for index, ((melody, harmony), lead, gain, ring) in enumerate(sections):
        start = 64 * index
        loop.melody(start, melody, lead, gain, pan=0.15, ring=ring)
        if index == len(sections) - 1:
            loop.melody(start, melody, reed, 0.1, pan=-0.2, octave=-1)
        for quaver, low, chord in half_bars(start, harmony):
            loop.play(quaver, bass(low, 2.2 * loop.quaver), 0.48)
            for frequency in chord:
                loop.play(quaver + 2, harp(frequency, 0.45), 0.2, pan=-0.45)
            loop.play(quaver + 2, wood(880, 0.05), 0.06, pan=0.5)
            for step, level in ((0, 0.014), (2, 0.028), (3, 0.014)):
                loop.play(quaver + step, puff(rng, 0.1, 4000, 9000), level, pan=0.35)
    return loop.finish(room_seconds=1.0, wetness=0.12)


# Name: (recipe, peak in dBFS)
MUSIC = {
    "bg_ingame_level04_loop": (meadow_theme, -12),
    "mus_ruvex_shop_theme_loop": (market_theme, -11),
}


# Loudness


CEILING_DB = -2  # no sample above this, which leaves room for the encoder's overshoot below -1 dBFS
LEAD_SECONDS = 0.004  # of silence before an effect, so that the encoder starts it on a zero
TAIL_DB = -60  # below the peak, the level at which an effect's tail is cut


def ear_weighting():
    """The two sections, as (numerator, denominator), of the ear's weighting of loudness meters, at our rate."""
    k = np.tan(np.pi * 1681.974450955533 / RATE)
    shelf, q = 10 ** (3.999843853973347 / 20), 0.7071752369554196
    lift = shelf ** 0.4996667741545416
    norm = 1 + k / q + k * k
    lift_section = ([shelf + lift * k / q + k * k, 2 * (k * k - shelf), shelf - lift * k / q + k * k],
                    [norm, 2 * (k * k - 1), 1 - k / q + k * k])
    k, q = np.tan(np.pi * 38.13547087602444 / RATE), 0.5003270373238773
    norm = 1 + k / q + k * k
    return lift_section, ([norm, -2 * norm, norm], [norm, 2 * (k * k - 1), 1 - k / q + k * k])


def loudness(signal):
    """The loudness, in LUFS, of the loudest tenth of a second of a mono signal."""
    window = samples(0.1)
    count = len(signal) + window
    delay = np.exp(-1j * TAU * np.fft.rfftfreq(count))
    response = np.prod([np.polyval(top[::-1], delay) / np.polyval(bottom[::-1], delay)
                        for top, bottom in ear_weighting()], axis=0)
    weighted = np.fft.irfft(np.fft.rfft(signal, count) * response, count)
    energy = np.concatenate([[0], np.cumsum(weighted ** 2)])
    return -0.691 + 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def trimmed(signal):
    """An effect without the end that nobody hears, eased out, after a moment of silence."""
    heard = np.nonzero(np.abs(signal) > np.abs(signal).max() * 10 ** (TAIL_DB / 20))[0]
    signal = signal[:min(len(signal), heard[-1] + samples(0.01))]
    release = np.minimum(1, (len(signal) - 1 - np.arange(len(signal))) / samples(0.01))
    return np.pad(signal * np.sin(release * np.pi / 2) ** 2, (samples(LEAD_SECONDS), 0))


def levelled(name, signal, target):
    """The effect at its loudness, unless that would take it over the ceiling."""
    gain = 10 ** ((target - loudness(signal)) / 20)
    ceiling = 10 ** (CEILING_DB / 20) / np.abs(signal).max()
    if gain > ceiling:
        print(f"{name}: held {20 * np.log10(gain / ceiling):.1f} dB below its loudness by the ceiling")
    return signal * min(gain, ceiling)


def write_ogg(path, signal, serial):
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={channels}", "--quality=5",
                    f"--serial={serial}", f"--output={path}", "-"],
                   input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", metavar="NAME", help="what to write (default: everything)")
    wanted = set(parser.parse_args().names)
    if unknown := wanted - EFFECTS.keys() - MUSIC.keys():
        parser.error("no such sound: " + ", ".join(sorted(unknown)))

    for folder, recipes in (("sounds", EFFECTS), ("music", MUSIC)):
        for name, (recipe, level) in recipes.items():
            if wanted and name not in wanted:
                continue
            # Seeding by name keeps every other file unchanged when one recipe is edited.
            seed = zlib.crc32(name.encode()) >> 1
            signal = recipe(np.random.default_rng(seed))
            if folder == "sounds":
                signal = levelled(name, trimmed(signal), level)
            else:
                signal *= 10 ** (level / 20) / np.abs(signal).max()
            write_ogg(RESOURCES / folder / f"{name}.ogg", signal, seed)
            print(f"{folder}/{name}.ogg")


if __name__ == "__main__":
    main()
