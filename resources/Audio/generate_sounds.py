#!/usr/bin/env python3
"""Writes the game's sound effects and its background loop as small mono WAV clips next to this
script.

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


# ---- background loop ----------------------------------------------------------------------------

MUSIC_RATE = 8000  # the loop is all soft low notes; a low rate keeps the file small
MUSIC_PEAK = 0.22
BEAT = 60.0 / 84
BEATS = 8


def music_loop():
    """Four chords of two beats, plucked softly over a round bass. Notes are mixed into a ring, so
    the tails at the end carry on over the start and the loop has no seam."""
    length = int(MUSIC_RATE * BEAT * BEATS)
    ring = [0.0] * length

    def pluck(start, freq, seconds, gain, decay, harmonics):
        o = int(start * MUSIC_RATE)
        phase = [0.0] * len(harmonics)
        for i in range(int(MUSIC_RATE * seconds)):
            t = i / MUSIC_RATE
            env = min(1.0, t / 0.02) * math.exp(-decay * t)
            v = 0.0
            for k, (mult, amp) in enumerate(harmonics):
                phase[k] += 2 * math.pi * freq * mult / MUSIC_RATE
                v += amp * math.sin(phase[k])
            ring[(o + i) % length] += v * env * gain

    kalimba = ((1, 1.0), (3.0, 0.06))
    bass = ((1, 1.0), (2, 0.15))
    # C, A minor, F, G: roots as semitones from A4, then the notes picked over them.
    chords = [(-21, [3, 7, 10, 7]), (-24, [0, 3, 7, 3]), (-28, [-4, 0, 3, 0]), (-26, [-2, 2, 5, 2])]
    for c, (root, picks) in enumerate(chords):
        start = c * 2 * BEAT
        pluck(start, note(root), 2 * BEAT * 1.5, 0.55, 1.6, bass)
        for k, semitone in enumerate(picks):
            pluck(start + k * BEAT / 2, note(semitone), 1.6, 0.3 if k else 0.38, 2.6, kalimba)
    return ring


def write_loop(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    frames = b"".join(struct.pack("<h", int(v * MUSIC_PEAK / peak * 32767)) for v in samples)
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(MUSIC_RATE)
        w.writeframes(frames)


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
    write_loop("music_background_1", music_loop())


if __name__ == "__main__":
    main()
