#!/usr/bin/env python3
"""Writes the game's sound effects as small mono WAV clips next to this script.

Run it from anywhere: python3 resources/Audio/generate_sounds.py
Everything is synthesized here: soft taps, plucked tones and chimes, kept short and quiet.
"""

import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 11025
PEAK = 0.32  # of full scale: effects sit under the music


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, attack=0.005, decay=6.0, harmonics=((1, 1.0), (2, 0.25), (3, 0.08)), glide=0.0):
    """A plucked tone: quick attack, exponential decay, a few harmonics; `glide` bends the pitch."""
    out = []
    phase = [0.0] * len(harmonics)
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        f = freq * (1 + glide * t / seconds)
        s = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env)
    return out


def noise(seconds, decay=40.0, smooth=0.6, seed=1):
    """A filtered noise burst: the body of a tap or a knock."""
    rnd = random.Random(seed)
    out, prev = [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        prev = smooth * prev + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(prev * math.exp(-decay * t))
    return out


def mix(*parts):
    """Parts as (start seconds, samples, gain), summed."""
    length = max(int(start * RATE) + len(s) for start, s, _ in parts)
    out = [0.0] * length
    for start, samples, gain in parts:
        o = int(start * RATE)
        for i, v in enumerate(samples):
            out[o + i] += v * gain
    return out


def chord(freqs, seconds, **kw):
    return mix(*[(0, tone(f, seconds, **kw), 1.0 / len(freqs)) for f in freqs])


def arpeggio(semitones, step, length, gain=1.0, **kw):
    return mix(*[(i * step, tone(note(s), length, **kw), gain) for i, s in enumerate(semitones)])


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = PEAK / peak
    fade = int(RATE * 0.01)
    frames = bytearray()
    for i, v in enumerate(samples):
        if i >= len(samples) - fade:
            v *= (len(samples) - i) / fade
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767))
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    wood = dict(harmonics=((1, 1.0), (2.7, 0.35), (5.1, 0.1)))
    # A soft wooden tap when a piece lands.
    write("sound_dice_drop", mix((0, noise(0.12, decay=45, smooth=0.75, seed=3), 0.8),
                                 (0, tone(190, 0.14, decay=30, **wood), 0.9)))
    # A light click when a pair turns.
    write("sound_dice_adjust", mix((0, noise(0.05, decay=90, smooth=0.3, seed=5), 0.5),
                                   (0, tone(720, 0.06, decay=60, **wood), 0.6)))
    # Rising tones for merge rounds 1 to 4.
    for level, root in enumerate((3, 5, 7, 10), start=1):
        write("sound_dice_merge%d" % level,
              arpeggio([root, root + 4, root + 7][:1 + min(level, 2)], 0.045, 0.22, decay=12))
    # Bonus chimes of the diamond.
    bell = dict(harmonics=((1, 1.0), (2.76, 0.3), (5.4, 0.12)), decay=5.0)
    write("sound_dice_diamond_on", arpeggio([15, 19], 0.07, 0.35, **bell))
    write("sound_dice_diamond_on1", tone(note(12), 0.35, glide=0.5, **bell))
    write("sound_dice_diamond_on2", arpeggio([15, 19, 22, 27], 0.06, 0.4, **bell))
    write("sound_dice_diamond_finish", arpeggio([10, 14, 17, 22], 0.05, 0.45, **bell))
    # Boosters.
    write("sound_hammer", mix((0, noise(0.18, decay=28, smooth=0.5, seed=7), 1.0),
                              (0, tone(110, 0.2, decay=18, **wood), 0.8)))
    write("sound_magnet", tone(note(-5), 0.3, decay=6, glide=0.6, harmonics=((1, 1.0), (1.5, 0.3))))
    write("sound_undo", tone(note(7), 0.22, decay=9, glide=-0.45, harmonics=((1, 1.0), (2, 0.2))))
    # Score marks and the end of a round.
    write("sound_next_score", arpeggio([0, 4, 7], 0.07, 0.3, decay=8))
    write("sound_reached_score", arpeggio([0, 4, 7, 12], 0.08, 0.45, decay=6, **{}))
    write("sound_gameover", arpeggio([7, 3, 0, -5], 0.14, 0.45, decay=5))
    write("sound_count_down", tone(note(12), 0.12, decay=25, harmonics=((1, 1.0),)))
    write("sound_spin_wheel", mix((0, noise(0.04, decay=120, smooth=0.2, seed=9), 0.6),
                                  (0, tone(1100, 0.04, decay=90, **wood), 0.5)))
    write("sound_click", mix((0, tone(880, 0.05, decay=70, **wood), 0.7),
                             (0, noise(0.03, decay=120, smooth=0.3, seed=11), 0.3)))
    write("sound_collect_rewards", arpeggio([12, 16, 19, 24], 0.05, 0.35, **bell))
    write("sound_open_box", mix((0, noise(0.1, decay=30, smooth=0.6, seed=13), 0.6),
                                (0.06, arpeggio([7, 12, 16], 0.06, 0.35, **bell), 0.8)))
    write("sound_challenges_win", arpeggio([0, 4, 7, 12, 16], 0.09, 0.5, **bell))


if __name__ == "__main__":
    main()
