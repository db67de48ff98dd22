#!/usr/bin/env python3
"""Writes the game's sound clips as 16-bit mono WAV files.

The clips are synthesised from a few sine voices with soft envelopes, so the repository needs
no recorded audio. Run once after changing a clip; the WAV files are committed:

    python3 tools/make_sounds.py assets/sounds
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'."""
    semitones = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
                 "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((semitones[pitch] + 12 * (octave - 4)) / 12)


def tone(freq, seconds, volume=0.5, attack=0.01, release=0.08, harmonics=(1.0, 0.3, 0.1)):
    """A plucked tone: a few harmonics with a short attack and an exponential tail."""
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-t * 3.0 / seconds)
        if t > seconds - release:
            envelope *= max(0.0, (seconds - t) / release)
        value = sum(h * math.sin(2 * math.pi * freq * (k + 1) * t) for k, h in enumerate(harmonics))
        out.append(volume * envelope * value / sum(harmonics))
    return out


def mix(track, samples, start):
    """Adds samples into track from sample index start, growing it as needed."""
    end = start + len(samples)
    if len(track) < end:
        track.extend([0.0] * (end - len(track)))
    for i, s in enumerate(samples):
        track[start + i] += s


def sequence(notes, step, volume, length=None):
    """Notes (or chords as lists; an empty list is a rest) one step apart."""
    track = []
    for index, entry in enumerate(notes):
        chord = entry if isinstance(entry, list) else [entry]
        for name in chord:
            mix(track, tone(note(name), length or step * 1.6, volume / len(chord)), int(index * step * RATE))
    return track


def music_loop():
    """Sixteen bars of a slow, gentle café tune over four-chord turns. Notes that ring past the
    end of the loop are folded back onto its start, so the loop repeats without a gap or a
    click."""
    beat = 0.5
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"],
              ["C4", "E4", "G4"], ["E3", "G3", "B3"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    bass = ["C3", "A2", "F2", "G2", "C3", "E2", "F2", "G2"]
    # Two notes a bar, the second half answering the first.
    melody = ["E5", "G5", "E5", "C5", "F5", "A5", "D5", "B4", "G5", "E5", "B4", "D5", "C5", "F5", "D5", "G4",
              "E5", "D5", "C5", "E5", "A4", "C5", "B4", "D5", "E5", "G5", "D5", "B4", "A4", "C5", "B4", "C5"]
    track = []
    bars = 16
    for bar in range(bars):
        chord = chords[bar % len(chords)]
        base = int(bar * 4 * beat * RATE)
        mix(track, tone(note(bass[bar % len(bass)]), beat * 3.5, 0.16, attack=0.02, harmonics=(1.0, 0.15)), base)
        mix(track, sequence([[], chord, chord, chord], beat, 0.13), base)
        for k in range(2):
            mix(track, tone(note(melody[(bar * 2 + k) % len(melody)]), beat * 2.2, 0.12, attack=0.03,
                            harmonics=(1.0, 0.25, 0.05)), base + int(k * 2 * beat * RATE))
    total = int(bars * 4 * beat * RATE)
    looped = track[:total] + [0.0] * max(0, total - len(track))
    for i, s in enumerate(track[total:]):
        looped[i % total] += s
    return looped


# The effects play at up to one and a half times the sounds volume over the music; their peaks
# stay low enough that an effect over the loudest bar of the music does not clip.
CLIPS = {
    "background_music.wav": music_loop,
    "button_click.wav": lambda: tone(note("E5"), 0.07, 0.35, attack=0.002, release=0.03, harmonics=(1.0, 0.35, 0.1)),
    "order_completed.wav": lambda: sequence(["E5", "A5"], 0.09, 0.5, length=0.25),
    "level_win.wav": lambda: sequence(["C5", "E5", "G5", ["C5", "E5", "G5", "C6"]], 0.13, 0.42, length=0.5),
    "level_lose.wav": lambda: sequence(["G4", "F#4", "F4", "E4"], 0.22, 0.45, length=0.45),
}


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "assets/sounds"
    os.makedirs(folder, exist_ok=True)
    for name, make in CLIPS.items():
        write(os.path.join(folder, name), make())
        print("wrote", os.path.join(folder, name))


if __name__ == "__main__":
    main()
