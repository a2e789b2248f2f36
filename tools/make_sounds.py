#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops, and the audio test fixtures.

Every sound is made here from sine, triangle, square and filtered-noise voices with a fixed
random seed, so running the tool again writes the same samples. Effects are mono 22050 Hz 16-bit
WAV files in content/Resources/Music/SE; music loops are mono 22050 Hz Ogg Vorbis files in
content/Resources/Music/BGM, each a whole number of bars so that it loops without a seam. The
fixtures in tests/fixtures/audio have exact frame counts that the decoder tests check; the two in
tests/fixtures/content/Resources/Sounds are for the scene-file tests.

Needs python3 and oggenc (Debian: vorbis-tools). Run from anywhere:

    tools/make_sounds.py
"""

import math
import os
import random
import struct
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SE_DIR = os.path.join(ROOT, "content", "Resources", "Music", "SE")
BGM_DIR = os.path.join(ROOT, "content", "Resources", "Music", "BGM")
FIXTURE_DIR = os.path.join(ROOT, "tests", "fixtures", "audio")
FIXTURE_SOUNDS = os.path.join(ROOT, "tests", "fixtures", "content", "Resources", "Sounds")
RATE = 22050


# Writing files --------------------------------------------------------------------------------

def write_wav(path, samples, rate=RATE, channels=1, kind="s16"):
    """Writes interleaved samples in [-1, 1] as a RIFF/WAVE file: "u8", "s16" or "f32"."""
    clipped = [max(-1.0, min(1.0, s)) for s in samples]
    if kind == "u8":
        data = bytes(int(round(s * 127)) + 128 for s in clipped)
        tag, bits = 1, 8
    elif kind == "s16":
        data = struct.pack("<%dh" % len(clipped), *(int(round(s * 32767)) for s in clipped))
        tag, bits = 1, 16
    else:
        data = struct.pack("<%df" % len(clipped), *clipped)
        tag, bits = 3, 32
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\0"
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def write_ogg(path, samples, rate=RATE, channels=1, quality=1):
    """Encodes samples as Ogg Vorbis through oggenc, with a fixed stream serial number."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, samples, rate, channels)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "1", "-o", path, wav], check=True)


# Voices ---------------------------------------------------------------------------------------

def wave(shape, phase):
    if shape == "sine":
        return math.sin(2 * math.pi * phase)
    frac = phase % 1.0
    if shape == "tri":
        return 4 * abs(frac - 0.5) - 1
    return 1.0 if frac < 0.5 else -1.0  # square


def tone(buf, start, dur, freq, amp=0.5, shape="sine", attack=0.005, decay=None, glide=1.0, vibrato=0.0):
    """Adds a tone from `start` seconds: `decay` is an exponential time constant (None: hold and
    release), `glide` the frequency ratio reached at the end, `vibrato` a depth in semitones."""
    first = int(start * RATE)
    count = int(dur * RATE)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq * glide ** (t / dur) * 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12)
        phase += f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= (math.exp(-t / decay) if decay else 1.0) * min(1.0, (dur - t) / 0.02)
        if first + i < len(buf):
            buf[first + i] += amp * env * wave(shape, phase)


def noise(buf, start, dur, amp=0.4, cutoff=4000.0, attack=0.002, decay=None, tremolo=0.0, sweep=1.0, rng=None):
    """Adds low-passed noise; `sweep` is the cutoff ratio reached at the end, `tremolo` a rate in
    Hz of a slow swell (0 for none)."""
    first = int(start * RATE)
    count = int(dur * RATE)
    low = 0.0
    for i in range(count):
        t = i / RATE
        c = cutoff * sweep ** (t / dur)
        k = 1 - math.exp(-2 * math.pi * c / RATE)
        low += k * (rng.uniform(-1, 1) - low)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= (math.exp(-t / decay) if decay else 1.0) * min(1.0, (dur - t) / 0.005)
        if tremolo:
            env *= 0.6 + 0.4 * math.sin(2 * math.pi * tremolo * t)
        if first + i < len(buf):
            buf[first + i] += amp * env * low


def render(length, events, seed):
    rng = random.Random(seed)
    buf = [0.0] * int(length * RATE)
    for kind, start, params in events:
        if kind == "tone":
            tone(buf, start, **params)
        else:
            noise(buf, start, rng=rng, **params)
    peak = max(1e-9, max(abs(s) for s in buf))
    return [s * 0.8 / peak for s in buf]


def T(start, dur, freq, **kw):
    return ("tone", start, dict(dur=dur, freq=freq, **kw))


def N(start, dur, **kw):
    return ("noise", start, dict(dur=dur, **kw))


def click(start=0.0, freq=2000):
    return [N(start, 0.01, amp=0.6, cutoff=8000, decay=0.002), T(start, 0.04, freq, amp=0.4, attack=0, decay=0.008)]


def chime(start, notes, step=0.09, dur=0.5, amp=0.4):
    return [T(start + i * step, dur, f, amp=amp, decay=dur / 4) for i, f in enumerate(notes)] + \
           [T(start + i * step, dur, f * 2.76, amp=amp / 5, decay=dur / 8) for i, f in enumerate(notes)]


def thud(start=0.0, freq=90, amp=0.8):
    return [T(start, 0.25, freq, amp=amp, attack=0.002, decay=0.06, glide=0.5), N(start, 0.05, amp=0.3, cutoff=900, decay=0.01)]


def laugh(freq, count, gap):
    events = []
    for i in range(count):
        events.append(T(i * gap, gap * 0.7, freq * (1 - 0.04 * i), amp=0.5, shape="tri", attack=0.02, vibrato=0.6))
        events.append(N(i * gap, gap * 0.5, amp=0.15, cutoff=2500, attack=0.01))
    return events


# Each effect: length in seconds and its voices.
EFFECTS = {
    "sound_Click": (0.08, click()),
    "sound_combine": (0.6, chime(0, [523, 659, 784])),
    "sound_draw": (0.35, [N(0, 0.35, cutoff=1500, sweep=3, attack=0.05)]),
    "sound_drinkwater": (0.7, [T(i * 0.16, 0.1, 300 + 40 * i, amp=0.5, decay=0.03, glide=1.8) for i in range(4)]),
    "sound_electric": (0.5, [T(0, 0.5, 110, amp=0.3, shape="square", vibrato=2.0), N(0, 0.5, amp=0.3, cutoff=6000, tremolo=17)]),
    "sound_firelose": (0.8, chime(0, [659, 523, 415], step=0.15, dur=0.6)),
    "sound_glass": (0.7, [T(0, 0.7, f, amp=0.25, decay=0.15) for f in (1870, 2530, 3310, 4420)] + [N(0, 0.08, amp=0.4, cutoff=7000, decay=0.02)]),
    "sound_opendoor": (0.8, [T(0, 0.8, 140, amp=0.3, shape="tri", attack=0.05, glide=1.4, vibrato=1.5), N(0, 0.8, amp=0.1, cutoff=600)]),
    "sound_pickup": (0.45, chime(0, [784, 1175], step=0.07, dur=0.4)),
    "sound_putin": (0.3, thud(0, 140, 0.5)),
    "sound_stepcastle": (0.7, thud(0, 80) + thud(0.12, 80, 0.25) + thud(0.35, 75) + thud(0.47, 75, 0.25)),
    "sound_Trans": (0.6, [N(0, 0.6, cutoff=500, sweep=12, attack=0.2), T(0, 0.6, 220, amp=0.15, attack=0.2, glide=2)]),
    "sound_TurningKey": (0.35, click(0, 2500) + click(0.12, 1800) + click(0.25, 2200)),
    "sound_unlock": (0.6, click(0, 1600) + chime(0.1, [880, 1320], dur=0.4)),
    "sound_use_item": (0.35, chime(0, [988], dur=0.35)),
    "sound_keypress": (0.06, click(0, 1500)),
    "sound_puzzlepress": (0.2, click(0, 900) + [T(0, 0.15, 440, amp=0.3, decay=0.04)]),
    "sound_gunfire": (0.6, [N(0, 0.6, amp=1.0, cutoff=5000, attack=0, decay=0.08, sweep=0.2), T(0, 0.3, 70, amp=0.8, attack=0, decay=0.07, glide=0.5)]),
    "sound_dia": (0.07, [T(0, 0.07, 1200, amp=0.4, decay=0.02)]),
    "sound_GirlSinging": (2.2, [T(i * 0.55, 0.6, f, amp=0.4, attack=0.08, vibrato=0.3) for i, f in enumerate((523, 587, 659, 587))]),
    "sound_laughhorri": (1.2, laugh(180, 6, 0.19)),
    "sound_though": (0.9, [T(0, 0.9, 196, amp=0.4, attack=0.3), T(0, 0.9, 294, amp=0.2, attack=0.4)]),
    "sound_uiitem": (0.3, chime(0, [1047], dur=0.3, amp=0.3)),
    "sound_Notopen": (0.45, [T(0, 0.15, 150, amp=0.3, shape="square"), T(0.22, 0.15, 140, amp=0.3, shape="square")]),
    "sound_winWind": (2.0, [N(0, 2.0, amp=0.6, cutoff=700, attack=0.5, tremolo=0.7)]),
    "sound_Drop": (0.5, thud(0, 120) + thud(0.22, 120, 0.3)),
    "sound_Showlaugh": (1.0, laugh(320, 5, 0.17)),
    "sound_KnockPush": (0.7, thud(0, 200, 0.7) + thud(0.2, 200, 0.7) + thud(0.4, 190, 0.7)),
    "sound_Lightlamb": (0.8, click(0, 1200) + [T(0.03, 0.75, 110, amp=0.25, attack=0.3), N(0.03, 0.75, amp=0.05, cutoff=3000, attack=0.3)]),
    "sound_slash": (0.3, [N(0, 0.3, amp=0.7, cutoff=2000, sweep=4, attack=0.03)]),
    "sound_Getkeyin": (0.6, click(0, 3000) + chime(0.06, [1319, 1568], dur=0.45)),
    "sound_Bone": (0.3, [N(0, 0.04, amp=0.9, cutoff=5000, decay=0.01)] + thud(0, 260, 0.5)),
    "sound_Openbottle": (0.25, [T(0, 0.2, 600, amp=0.7, attack=0, decay=0.04, glide=0.4)]),
    "sound_PaperOpen": (0.5, [N(i * 0.07, 0.06, amp=0.5, cutoff=4500, decay=0.015) for i in range(7)]),
    "sound_FootSwampWater": (0.7, [N(0, 0.3, amp=0.6, cutoff=900, attack=0.02, sweep=0.4), N(0.35, 0.3, amp=0.6, cutoff=800, attack=0.02, sweep=0.4)]),
    "sound_floodWater": (1.6, [N(0, 1.6, amp=0.6, cutoff=1100, attack=0.3, tremolo=3.1), N(0, 1.6, amp=0.2, cutoff=300, attack=0.3)]),
    "sound_afraid": (1.1, [T(0, 1.1, 73, amp=0.5, shape="tri", attack=0.4, vibrato=0.8), T(0, 1.1, 77.8, amp=0.3, attack=0.5)]),
    "sound_Cuthair": (0.25, [N(0, 0.05, amp=0.7, cutoff=7000, decay=0.012), N(0.12, 0.05, amp=0.7, cutoff=7000, decay=0.012)]),
    "sound_WaterShow": (1.0, [T(i * 0.11, 0.09, 400 + 90 * (i % 3), amp=0.4, decay=0.03, glide=1.6) for i in range(6)] + chime(0.3, [1568, 2093], dur=0.6, amp=0.2)),
}


# Music ----------------------------------------------------------------------------------------

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)


def note(root, scale, degree):
    octave, step = divmod(degree, 7)
    return root * 2 ** ((scale[step] + 12 * octave) / 12)


def music(root, scale, bpm, chords, seed, melody=True, bass=True):
    """Four bars of two beats: a soft pad per chord, an optional bass and a bell melody of eighth
    notes drawn from the scale. Every voice ends inside its bar, so the end joins the start."""
    rng = random.Random(seed)
    beat = 60 / bpm
    bar = 2 * beat
    events = []
    for b, degree in enumerate(chords):
        start = b * bar
        for third in (0, 2, 4):
            events.append(T(start, bar, note(root, scale, degree + third), amp=0.18, shape="tri", attack=bar / 3))
        if bass:
            events.append(T(start, bar * 0.9, note(root / 2, scale, degree), amp=0.25, attack=0.05, decay=bar / 2))
        if melody:
            for k in range(4):
                if rng.random() < 0.7:
                    deg = degree + rng.choice((0, 2, 4, 7))
                    events.append(T(start + k * beat / 2, beat / 2, note(root * 2, scale, deg), amp=0.12, decay=beat / 6))
    return render(len(chords) * bar, events, seed)


TRACKS = {
    "bgm_scene01bedroom": dict(root=220.0, scale=MAJOR, bpm=72, chords=(0, 5, 3, 4)),
    "bgm_scene02core": dict(root=196.0, scale=MINOR, bpm=84, chords=(0, 5, 6, 4)),
    "bgm_scene03expi": dict(root=174.6, scale=MINOR, bpm=66, chords=(0, 3, 5, 4)),
    "bgm_scene04search": dict(root=207.7, scale=MINOR, bpm=90, chords=(0, 6, 5, 6)),
    "GirlsongV03": dict(root=261.6, scale=MAJOR, bpm=80, chords=(0, 3, 4, 0)),
    "Bgm_corridor": dict(root=146.8, scale=MINOR, bpm=60, chords=(0, 1, 0, 6), melody=False),
    "BGM_joy": dict(root=293.7, scale=MAJOR, bpm=112, chords=(0, 4, 5, 3)),
    "Bgm_Daily": dict(root=246.9, scale=MAJOR, bpm=96, chords=(0, 3, 0, 4)),
    "HeartBgm": dict(root=185.0, scale=MINOR, bpm=100, chords=(0, 0, 5, 4), melody=False),
    "Memento": dict(root=164.8, scale=MINOR, bpm=70, chords=(0, 5, 2, 6)),
}


# Fixtures -------------------------------------------------------------------------------------

def sweep(frames, rate, channels):
    out = []
    for i in range(frames):
        for c in range(channels):
            out.append(0.5 * math.sin(2 * math.pi * (440 + 220 * c) * i / rate))
    return out


def fixtures():
    os.makedirs(FIXTURE_DIR, exist_ok=True)
    write_wav(os.path.join(FIXTURE_DIR, "mono_u8.wav"), sweep(441, 22050, 1), 22050, 1, "u8")
    write_wav(os.path.join(FIXTURE_DIR, "stereo_s16.wav"), sweep(1000, 44100, 2), 44100, 2, "s16")
    write_wav(os.path.join(FIXTURE_DIR, "mono_f32.wav"), sweep(300, 8000, 1), 8000, 1, "f32")
    write_ogg(os.path.join(FIXTURE_DIR, "mono.ogg"), sweep(2205, 22050, 1), 22050, 1)
    write_ogg(os.path.join(FIXTURE_DIR, "stereo.ogg"), sweep(1500, 44100, 2), 44100, 2)
    # A sound for the fixture scenes, and one whose header is cut off.
    os.makedirs(FIXTURE_SOUNDS, exist_ok=True)
    beep = os.path.join(FIXTURE_SOUNDS, "beep.wav")
    write_wav(beep, sweep(441, 22050, 1), 22050, 1, "u8")
    with open(beep, "rb") as f, open(os.path.join(FIXTURE_SOUNDS, "broken.wav"), "wb") as out:
        out.write(f.read()[:30])


def main():
    os.makedirs(SE_DIR, exist_ok=True)
    os.makedirs(BGM_DIR, exist_ok=True)
    for i, (name, (length, events)) in enumerate(sorted(EFFECTS.items())):
        write_wav(os.path.join(SE_DIR, name + ".wav"), render(length, events, 1000 + i))
    for i, (name, params) in enumerate(sorted(TRACKS.items())):
        write_ogg(os.path.join(BGM_DIR, name + ".ogg"), music(seed=2000 + i, **params))
    fixtures()


if __name__ == "__main__":
    main()
