#!/usr/bin/python3
"""Synthesises the game's sound effects and music loops, and the audio test fixtures.

Every sound is made here from sine and harmonic voices, sung vowels, resonators and filtered
noise with fixed random seeds, so running the tool again writes the same samples. Effects are
mono 22050 Hz 16-bit WAV files in content/Resources/Music/SE; music loops are mono 22050 Hz Ogg
Vorbis files in content/Resources/Music/BGM, each a whole number of bars whose ringing tails wrap
onto its start, so that it loops without a seam. The fixtures in tests/fixtures/audio have exact
frame counts that the decoder tests check; the two in tests/fixtures/content/Resources/Sounds are
for the scene-file tests.

Needs Debian's python3 with python3-numpy, and oggenc (vorbis-tools). Run from anywhere:

    tools/make_sounds.py
"""

import math
import os
import struct
import subprocess
import tempfile

import numpy as np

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
#
# Every voice returns a numpy array of samples at RATE. Filters that hold still are applied in
# the frequency domain (one FFT each); the few that sweep run sample by sample on short clips.

def secs(n):
    return int(round(n * RATE))


def times(dur):
    return np.arange(secs(dur)) / RATE


def envelope(dur, attack=0.005, decay=None, release=0.02, hold=None):
    """Rises over `attack`, then falls exponentially with time constant `decay` (None: holds),
    and fades out over the last `release` seconds so that nothing ends on a step."""
    t = times(dur)
    env = np.minimum(1.0, t / attack) if attack > 0 else np.ones_like(t)
    if decay:
        env *= np.exp(-np.maximum(0.0, t - attack) / decay)
    if release:
        env *= np.clip((dur - t) / release, 0.0, 1.0)
    return env


def phase_of(freq, dur):
    """Running phase in cycles for a frequency that is a number or a per-sample array."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (secs(dur),))
    return np.cumsum(f) / RATE


def glide(f0, f1, dur, curve=1.0):
    """A frequency moving from f0 to f1 on a geometric path."""
    x = np.linspace(0.0, 1.0, secs(dur)) ** curve
    return f0 * (f1 / f0) ** x


def vibrato(freq, dur, depth=0.3, rate=5.5, delay=0.0):
    """Multiplies a frequency by a vibrato of `depth` semitones that fades in after `delay`."""
    t = times(dur)
    ramp = np.clip((t - delay) / 0.3, 0.0, 1.0)
    return freq * 2 ** (depth * ramp * np.sin(2 * np.pi * rate * t) / 12)


def osc(freq, dur, shape="sine", partials=None):
    """A sine, triangle or a sum of harmonics with the given amplitudes (kept below Nyquist)."""
    p = phase_of(freq, dur)
    if shape == "sine":
        return np.sin(2 * np.pi * p)
    if shape == "tri":
        return 4 * np.abs(p % 1.0 - 0.5) - 1
    out = np.zeros_like(p)
    f = np.broadcast_to(np.asarray(freq, dtype=float), p.shape)
    for k, a in enumerate(partials, start=1):
        out += a * np.sin(2 * np.pi * k * p) * (k * f < RATE / 2 - 500)
    return out


def white(dur, rng):
    return rng.uniform(-1.0, 1.0, secs(dur))


def shape_spectrum(x, gain):
    """Filters x by a gain that is a function of frequency in Hz (zero phase, one FFT)."""
    bins = np.fft.rfft(x)
    freqs = np.fft.rfftfreq(len(x), 1.0 / RATE)
    return np.fft.irfft(bins * gain(freqs), len(x))


def lowpass(x, cutoff, order=2):
    return shape_spectrum(x, lambda f: 1.0 / (1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return shape_spectrum(x, lambda f: 1.0 / (1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, centre, width):
    return shape_spectrum(x, lambda f: 1.0 / (1.0 + ((f - centre) / width) ** 2))


def sweep_lowpass(x, f0, f1):
    """A one-pole low-pass whose cutoff moves from f0 to f1 across the clip."""
    c = glide(f0, f1, len(x) / RATE)
    k = 1 - np.exp(-2 * np.pi * c / RATE)
    out = np.empty_like(x)
    y = 0.0
    for i in range(len(x)):
        y += k[i] * (x[i] - y)
        out[i] = y
    return out


def resonator(x, freq, q):
    """A two-pole resonator (a body, a pipe, a plank) ringing at freq."""
    r = np.exp(-np.pi * freq / q / RATE)
    a1 = -2 * r * np.cos(2 * np.pi * freq / RATE)
    a2 = r * r
    out = np.empty_like(x)
    y1 = y2 = 0.0
    for i in range(len(x)):
        y = x[i] - a1 * y1 - a2 * y2
        out[i] = y
        y2, y1 = y1, y
    return out * (1 - r)


VOWELS = {  # formant centres and widths in Hz, a light voice
    "a": ((850, 90), (1220, 110), (2810, 170)),
    "o": ((500, 80), (860, 100), (2800, 170)),
    "u": ((350, 70), (750, 90), (2600, 160)),
    "e": ((480, 80), (1900, 120), (2700, 170)),
    "i": ((320, 60), (2500, 140), (3200, 200)),
}


def voice(freq, dur, vowel="a", breath=0.0, rng=None):
    """A sung vowel: every harmonic of the pitch weighted by the vowel's formants."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (secs(dur),))
    p = phase_of(f, dur)
    formants = VOWELS[vowel]
    out = np.zeros_like(p)
    for k in range(1, int((RATE / 2 - 500) / f.min()) + 1):
        fk = k * f
        gain = sum(1.0 / (1.0 + ((fk - c) / w) ** 2) for c, w in formants) / (k ** 0.5)
        out += gain * np.sin(2 * np.pi * k * p) * (fk < RATE / 2 - 500)
    if breath and rng is not None:
        air = white(dur, rng)
        for c, w in formants:
            out += breath * bandpass(air, c, w * 2)
    return out


def bell(freq, dur, decay=0.8, bright=1.0):
    """A struck bell or music-box tine: a few inharmonic partials that die at their own pace."""
    t = times(dur)
    out = np.zeros_like(t)
    for ratio, amp, d in ((1.0, 1.0, 1.0), (2.0, 0.35 * bright, 0.5), (2.76, 0.25 * bright, 0.35),
                          (5.4, 0.12 * bright, 0.18), (8.9, 0.05 * bright, 0.1)):
        if freq * ratio < RATE / 2 - 500:
            out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / (decay * d))
    return out * envelope(dur, attack=0.002, release=0.05)


def pluck(freq, dur, decay=0.5, bright=0.5):
    """A plucked string: harmonics whose upper ones fade first."""
    t = times(dur)
    out = np.zeros_like(t)
    for k in range(1, 12):
        if freq * k >= RATE / 2 - 500:
            break
        out += (bright ** (k - 1)) / k * np.sin(2 * np.pi * freq * k * t) * np.exp(-t * k / decay / 2)
    return out * envelope(dur, attack=0.003, release=0.05)


def piano(freq, dur, decay=1.2):
    t = times(dur)
    out = np.zeros_like(t)
    for k, a in enumerate((1.0, 0.5, 0.28, 0.15, 0.08, 0.05), start=1):
        fk = freq * k * (1 + 0.0004 * k * k)
        if fk < RATE / 2 - 500:
            out += a * np.sin(2 * np.pi * fk * t) * np.exp(-t * (0.6 + 0.5 * k) / decay)
    return out * envelope(dur, attack=0.004, release=0.08)


def pad(freq, dur, attack=0.8, warmth=3):
    """A soft held chord tone: three slightly detuned voices of a few harmonics."""
    partials = [1.0 / k ** 1.6 for k in range(1, warmth + 1)]
    out = sum(osc(freq * d, dur, "sum", partials) for d in (0.997, 1.0, 1.003)) / 3
    return out * envelope(dur, attack=attack, release=min(0.8, dur / 3))


def place(buf, start, sound, amp=1.0, wrap=False):
    """Adds a sound at `start` seconds; with wrap, whatever runs past the end comes round to the
    start, which is how a loop's last notes ring into its first bar without a seam."""
    i = secs(start)
    n = len(sound)
    if wrap:
        idx = (np.arange(n) + i) % len(buf)
        np.add.at(buf, idx, amp * sound)
    else:
        end = min(len(buf), i + n)
        if end > i:
            buf[i:end] += amp * sound[:end - i]


def reverb(x, seconds=1.6, wet=0.3, seed=7, circular=False):
    """A room: the clip convolved with decaying filtered noise. Circular convolution keeps a loop
    seamless, its tail landing on its own start."""
    rng = np.random.default_rng(seed)
    n = secs(seconds)
    ir = rng.standard_normal(n) * np.exp(-np.arange(n) / RATE / (seconds / 6.9))
    ir = lowpass(ir, 3500)
    ir /= np.sqrt(np.sum(ir ** 2))
    size = len(x) if circular else len(x) + n
    if circular and n > len(x):
        ir = ir[:len(x)]
    wet_sig = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)
    if circular:
        return (1 - wet) * x + wet * wet_sig
    out = np.zeros(size)
    out[:len(x)] += (1 - wet) * x
    return out + wet * wet_sig


def normalise(x, peak=0.8):
    top = np.max(np.abs(x))
    return x * (peak / top) if top > 0 else x


def trim(x, dur):
    n = secs(dur)
    out = np.zeros(n)
    out[:min(n, len(x))] = x[:n]
    fade = min(n, secs(0.01))
    out[n - fade:] *= np.linspace(1.0, 0.0, fade)
    return out


# Effects --------------------------------------------------------------------------------------

def tick(freq=2000, amp=1.0, rng=None):
    """A small hard contact: a burst of bright noise and a quickly damped ring."""
    n = white(0.012, rng) * np.exp(-times(0.012) / 0.002)
    ring = np.sin(2 * np.pi * freq * times(0.05)) * np.exp(-times(0.05) / 0.007)
    out = np.zeros(secs(0.05))
    out[:len(n)] += 0.6 * highpass(n, 1500)
    return amp * (out + 0.5 * ring)


def knock(freq=180, amp=1.0, rng=None, dur=0.25):
    """A knuckle or a heavy thing on wood: a low damped body and a short thump of noise."""
    t = times(dur)
    body = np.sin(2 * np.pi * freq * t * (1 - 0.2 * t / dur)) * np.exp(-t / 0.04)
    body += 0.4 * np.sin(2 * np.pi * freq * 2.3 * t) * np.exp(-t / 0.02)
    hit = lowpass(white(dur, rng), 1200) * np.exp(-t / 0.015)
    return amp * (body + 0.8 * hit) * envelope(dur, attack=0.001)


def creak(dur, rate0, rate1, rng, body=(380, 850, 1500, 2600)):
    """A hinge: stick-slip pulses at a wandering rate, rung through the resonances of a door."""
    t = times(dur)
    drift = lowpass(rng.standard_normal(len(t)), 6) * 40
    wobble = 1 + 0.35 * np.sin(2 * np.pi * 2.3 * t) + np.clip(drift, -0.4, 0.4)
    rate = glide(rate0, rate1, dur) * np.clip(wobble, 0.4, 1.8)
    p = phase_of(rate, dur)
    pulses = np.diff(np.floor(p), prepend=0.0) * (0.6 + 0.4 * rng.random(len(t)))
    out = np.zeros_like(t)
    for f in body:
        out += resonator(pulses, f, 9)
    return out * envelope(dur, attack=0.08, release=0.12)


def chime(notes, step=0.08, dur=0.6, decay=0.3, bright=0.8):
    total = step * (len(notes) - 1) + dur
    buf = np.zeros(secs(total))
    for i, f in enumerate(notes):
        place(buf, i * step, bell(f, dur, decay, bright), 1.0 / (1 + 0.15 * i))
    return buf


def laugh(f0, count, gap, rng, rough=0.0, vowel="a"):
    """Ha-ha: each syllable a breath then a vowel whose pitch falls through the laugh."""
    buf = np.zeros(secs(count * gap + 0.3))
    for i in range(count):
        dur = gap * 0.8
        pitch = f0 * (1 - 0.05 * i) * glide(1.08, 0.9, dur)
        if rough:
            pitch = pitch * (1 + rough * np.sin(2 * np.pi * pitch.mean() / 2 * times(dur)))
        syllable = voice(pitch, dur, vowel, breath=0.12, rng=rng)
        syllable *= envelope(dur, attack=0.03, decay=dur / 2.5, release=0.04)
        air = bandpass(white(0.06, rng), 1800, 900) * envelope(0.06, attack=0.01, release=0.03)
        place(buf, i * gap, air, 0.5)
        place(buf, i * gap + 0.04, syllable, 1.0 - 0.06 * i)
    return buf


def sing(notes, rng, vowels="aaoa", step=0.5):
    buf = np.zeros(secs(step * len(notes) + 0.5))
    for i, f in enumerate(notes):
        dur = step * 1.1
        pitch = vibrato(f, dur, depth=0.35, rate=5.2, delay=0.15)
        v = voice(pitch, dur, vowels[i % len(vowels)], breath=0.04, rng=rng)
        place(buf, i * step, v * envelope(dur, attack=0.08, release=0.15))
    return reverb(buf, 1.2, 0.3)


def crackle(dur, rng, density=60, fade=None):
    """Fire: a hiss with random pops, thinning out over `fade` seconds when given."""
    t = times(dur)
    hiss = bandpass(white(dur, rng), 2500, 2000) * 0.15
    pops = (rng.random(len(t)) < density / RATE) * rng.uniform(0.3, 1.0, len(t))
    if fade:
        pops *= np.exp(-t / fade)
        hiss *= np.exp(-t / fade)
    pops = resonator(pops, 3000, 3) + 0.5 * resonator(pops, 900, 4)
    rumble = lowpass(white(dur, rng), 200) * 0.6
    return hiss + pops + rumble * (np.exp(-t / fade) if fade else 1)


def water_drops(count, rng, spread, f0=500):
    buf = np.zeros(secs(spread + 0.3))
    for i in range(count):
        start = spread * i / count + rng.uniform(0, spread / count / 2)
        f = f0 * rng.uniform(0.8, 1.5)
        t = times(0.08)
        drop = np.sin(2 * np.pi * np.cumsum(f * (1 + 2.5 * t / 0.08)) / RATE) * np.exp(-t / 0.02)
        place(buf, start, drop, rng.uniform(0.5, 1.0))
    return buf


def swish(dur, f0, f1, rng, amp=1.0):
    x = sweep_lowpass(white(dur, rng), f0, f1)
    return amp * highpass(x, 300) * envelope(dur, attack=dur / 3, release=dur / 2)


def mix(total, *parts):
    """Sums (start, sound, amp) parts into one clip of `total` seconds."""
    buf = np.zeros(secs(total))
    for start, sound, amp in parts:
        place(buf, start, sound, amp)
    return buf


def fx_click(r):
    return mix(0.06, (0, tick(2400, 1, r), 1))


def fx_keypress(r):
    return mix(0.07, (0, tick(1500, 1, r), 1), (0, knock(600, 0.4, r, 0.05), 1))


def fx_puzzlepress(r):
    return mix(0.25, (0, tick(900, 0.6, r), 1), (0.005, bell(523, 0.24, 0.06, 0.3), 0.5),
               (0, knock(300, 0.5, r, 0.1), 1))


def fx_dia(r):
    return mix(0.06, (0, pluck(1400, 0.06, 0.05, 0.3), 1))


def fx_combine(r):
    return mix(0.9, (0, swish(0.25, 800, 5000, r), 0.3), (0.15, chime([523, 659, 784, 1047], 0.07, 0.6), 1))


def fx_pickup(r):
    return mix(0.55, (0, swish(0.12, 2000, 7000, r), 0.25), (0.03, chime([784, 1175, 1568], 0.06, 0.45, 0.2), 1))


def fx_uiitem(r):
    return mix(0.4, (0, chime([1047, 1397], 0.05, 0.35, 0.15, 0.5), 0.8))


def fx_use_item(r):
    return mix(0.45, (0, swish(0.15, 1500, 400, r), 0.3), (0.05, chime([988, 740], 0.07, 0.35, 0.15), 1))


def fx_putin(r):
    return mix(0.35, (0, knock(160, 1, r, 0.3), 1), (0.01, tick(2500, 0.3, r), 1))


def fx_draw(r):
    t = times(0.45)
    slide = sweep_lowpass(white(0.45, r), 600, 1800) * (0.6 + 0.4 * np.sin(2 * np.pi * 23 * t) ** 2)
    return mix(0.6, (0, slide * envelope(0.45, 0.05, release=0.1), 0.7), (0.42, knock(220, 0.9, r, 0.15), 1))


def fx_opendoor(r):
    return mix(1.5, (0, tick(1800, 0.3, r), 1), (0.03, knock(260, 0.3, r, 0.1), 1),
               (0.1, creak(1.2, 170, 60, r), 1))


def fx_notopen(r):
    # A locked handle: the latch rattles against its keeper, twice.
    parts = []
    for k, start in enumerate((0, 0.05, 0.11, 0.32, 0.37, 0.44)):
        parts.append((start, tick(1300 + 300 * (k % 3), 0.9, r), 1))
        parts.append((start, knock(230 + 20 * (k % 2), 0.6, r, 0.09), 1))
    return mix(0.6, *parts)


def fx_knockpush(r):
    return mix(0.8, *[(0.2 * i, knock(140, 1, r, 0.3), 1) for i in range(3)])


def fx_trans(r):
    return mix(0.9, (0, swish(0.9, 300, 3500, r), 0.9), (0.1, pad(220, 0.8, 0.4), 0.15), (0.1, pad(330, 0.8, 0.4), 0.1))


def fx_turningkey(r):
    return mix(0.45, (0, tick(2800, 0.7, r), 1), (0.12, tick(2100, 0.8, r), 1), (0.26, tick(2500, 1, r), 1),
               (0.26, knock(500, 0.4, r, 0.1), 1))


def fx_unlock(r):
    return mix(0.8, (0, tick(1700, 1, r), 1), (0.02, knock(350, 0.7, r, 0.12), 1),
               (0.12, chime([880, 1319], 0.08, 0.5, 0.2), 0.6))


def fx_getkeyin(r):
    scrape = sweep_lowpass(white(0.18, r), 3000, 6000) * envelope(0.18, 0.02, release=0.05)
    return mix(0.7, (0, highpass(scrape, 2000), 0.5), (0.18, tick(3000, 1, r), 1), (0.22, chime([1319, 1568], 0.07, 0.45, 0.2), 0.6))


def fx_drinkwater(r):
    parts = []
    for i in range(4):
        gulp = np.sin(2 * np.pi * np.cumsum(glide(180, 420, 0.14)) / RATE) * envelope(0.14, 0.01, 0.05)
        parts.append((0.22 * i, gulp, 1))
        parts.append((0.22 * i, lowpass(white(0.1, r), 700) * envelope(0.1, 0.01, 0.03), 0.4))
    return mix(0.95, *parts)


def fx_electric(r):
    t = times(0.7)
    buzz = osc(vibrato(100, 0.7, 1.0, 13), 0.7, "sum", [1, 0.7, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15])
    gate = (r.random(len(t)) < 0.002).astype(float)
    zaps = highpass(resonator(gate, 4000, 2), 1500) * 6
    crackles = highpass(white(0.7, r), 3000) * (np.sin(2 * np.pi * 9 * t) > 0.3)
    return (0.4 * buzz + zaps + 0.3 * crackles) * envelope(0.7, 0.01, release=0.15)


def fx_firelose(r):
    # A flame guttering out: the crackle thins, then a soft puff and a falling hiss.
    fire = crackle(1.2, r, 70, fade=0.5) * envelope(1.2, 0.02, release=0.3)
    return mix(1.5, (0, fire, 0.8), (0.5, swish(0.9, 2500, 300, r), 0.6))


def fx_lightlamp(r):
    flare = swish(0.35, 800, 4000, r)
    fire = crackle(0.9, r, 40) * envelope(0.9, 0.1, release=0.4)
    return mix(1.2, (0, tick(3000, 0.8, r), 1), (0.05, flare, 0.8), (0.2, fire, 0.4))


def fx_glass(r):
    t = times(0.9)
    ring = sum(a * np.sin(2 * np.pi * f * t) * np.exp(-t / d) for f, a, d in
               ((2100, 1, 0.25), (3050, 0.7, 0.18), (4270, 0.5, 0.12), (5600, 0.3, 0.08)))
    return mix(0.9, (0, ring, 0.6), (0, highpass(white(0.04, r), 4000) * envelope(0.04, 0.001, 0.01), 1))


def fx_stepcastle(r):
    parts = []
    for i, start in enumerate((0, 0.45)):
        parts.append((start, knock(95, 1, r, 0.3), 1))
        parts.append((start + 0.06, lowpass(white(0.08, r), 2000) * envelope(0.08, 0.005, 0.02), 0.3))
    return reverb(mix(0.8, *parts), 0.8, 0.35)[:secs(1.1)]


def fx_gunfire(r):
    t = times(0.9)
    blast = lowpass(white(0.9, r), 4000) * np.exp(-t / 0.06)
    boom = np.sin(2 * np.pi * np.cumsum(glide(120, 40, 0.9)) / RATE) * np.exp(-t / 0.12)
    return reverb(blast + 0.8 * boom, 1.2, 0.35)[:secs(1.4)]


def fx_girlsinging(r):
    return sing([659, 784, 880, 784, 659, 587], r, "aaoaau", 0.45)


def fx_laughhorri(r):
    return reverb(laugh(150, 6, 0.2, r, rough=0.12), 1.5, 0.4)


def fx_showlaugh(r):
    return reverb(laugh(330, 5, 0.16, r, vowel="e"), 0.7, 0.2)


def fx_though(r):
    # A thought: a soft rising shimmer.
    buf = np.zeros(secs(1.2))
    for i, f in enumerate((392, 587, 784, 1175)):
        place(buf, 0.12 * i, bell(f, 0.9, 0.4, 0.3), 0.5)
    place(buf, 0, pad(196, 1.1, 0.3), 0.3)
    return reverb(buf, 1.0, 0.35)


def fx_winwind(r):
    t = times(2.5)
    gust = 0.6 + 0.4 * np.sin(2 * np.pi * 0.45 * t - 1.2)
    whistle = bandpass(white(2.5, r), 900, 60) * (0.5 + 0.5 * np.sin(2 * np.pi * 0.3 * t))
    body = lowpass(white(2.5, r), 500)
    return (body * gust + 0.5 * whistle * gust) * envelope(2.5, 0.5, release=0.8)


def fx_drop(r):
    return mix(0.7, (0, knock(140, 1, r, 0.3), 1), (0.25, knock(150, 0.35, r, 0.2), 1), (0.4, knock(155, 0.12, r, 0.15), 1))


def fx_slash(r):
    return mix(0.4, (0, swish(0.3, 1200, 7000, r), 1), (0.22, tick(4000, 0.4, r), 1))


def fx_bone(r):
    crack = highpass(white(0.03, r), 1500) * envelope(0.03, 0.001, 0.006)
    return mix(0.35, (0, crack, 1), (0.01, knock(420, 0.7, r, 0.2), 1), (0.05, crack, 0.5))


def fx_openbottle(r):
    t = times(0.3)
    pop = np.sin(2 * np.pi * np.cumsum(glide(900, 350, 0.3)) / RATE) * np.exp(-t / 0.04)
    fizz = highpass(white(0.3, r), 3000) * np.exp(-t / 0.1)
    return mix(0.35, (0, pop, 1), (0.02, fizz, 0.25))


def fx_paperopen(r):
    parts = []
    for i in range(8):
        d = r.uniform(0.04, 0.09)
        crinkle = bandpass(white(d, r), r.uniform(2500, 5000), 1500) * envelope(d, 0.005, d / 3)
        parts.append((0.07 * i + r.uniform(0, 0.03), crinkle, r.uniform(0.5, 1)))
    return mix(0.7, *parts)


def fx_footswampwater(r):
    parts = []
    for start in (0, 0.4):
        squelch = sweep_lowpass(white(0.3, r), 1400, 300) * envelope(0.3, 0.02, 0.1)
        parts.append((start, squelch, 1))
        parts.append((start + 0.1, water_drops(4, r, 0.2, 350), 0.4))
    return mix(0.85, *parts)


def fx_floodwater(r):
    t = times(2.0)
    rush = lowpass(white(2.0, r), 1200) * (0.7 + 0.3 * np.sin(2 * np.pi * 1.3 * t))
    return mix(2.0, (0, rush * envelope(2.0, 0.4, release=0.6), 1), (0.1, water_drops(18, r, 1.6, 450), 0.3))


def fx_watershow(r):
    return mix(1.3, (0, water_drops(7, r, 0.6, 500), 0.8), (0.35, chime([1568, 2093, 2637], 0.1, 0.7, 0.3, 0.4), 0.4))


def fx_afraid(r):
    t = times(1.3)
    low = osc(vibrato(73, 1.3, 0.6, 4), 1.3, "sum", [1, 0.5, 0.3, 0.2]) * envelope(1.3, 0.3, release=0.4)
    high = osc(glide(1400, 1480, 1.3), 1.3, "sine") * envelope(1.3, 0.5, release=0.3)
    breath = bandpass(white(1.3, r), 1200, 600) * envelope(1.3, 0.05, 0.3)
    return reverb(low + 0.25 * high + 0.4 * breath * np.exp(-t), 1.0, 0.3)


def fx_cuthair(r):
    snip = lambda: highpass(white(0.03, r), 4000) * envelope(0.03, 0.001, 0.006)
    return mix(0.3, (0, snip(), 1), (0.005, tick(5000, 0.4, r), 1), (0.14, snip(), 1), (0.145, tick(4800, 0.4, r), 1))


EFFECTS = {
    "sound_Click": fx_click, "sound_keypress": fx_keypress, "sound_puzzlepress": fx_puzzlepress,
    "sound_dia": fx_dia, "sound_combine": fx_combine, "sound_pickup": fx_pickup, "sound_uiitem": fx_uiitem,
    "sound_use_item": fx_use_item, "sound_putin": fx_putin, "sound_draw": fx_draw, "sound_opendoor": fx_opendoor,
    "sound_Notopen": fx_notopen, "sound_KnockPush": fx_knockpush, "sound_Trans": fx_trans,
    "sound_TurningKey": fx_turningkey, "sound_unlock": fx_unlock, "sound_Getkeyin": fx_getkeyin,
    "sound_drinkwater": fx_drinkwater, "sound_electric": fx_electric, "sound_firelose": fx_firelose,
    "sound_Lightlamb": fx_lightlamp, "sound_glass": fx_glass, "sound_stepcastle": fx_stepcastle,
    "sound_gunfire": fx_gunfire, "sound_GirlSinging": fx_girlsinging, "sound_laughhorri": fx_laughhorri,
    "sound_Showlaugh": fx_showlaugh, "sound_though": fx_though, "sound_winWind": fx_winwind, "sound_Drop": fx_drop,
    "sound_slash": fx_slash, "sound_Bone": fx_bone, "sound_Openbottle": fx_openbottle,
    "sound_PaperOpen": fx_paperopen, "sound_FootSwampWater": fx_footswampwater, "sound_floodWater": fx_floodwater,
    "sound_WaterShow": fx_watershow, "sound_afraid": fx_afraid, "sound_Cuthair": fx_cuthair,
}


# Music ----------------------------------------------------------------------------------------
#
# Each loop is a few bars over a chord per bar: a soft pad, a bass, a lead drawn from the chord
# tones with a repeated motif, and per track an arpeggio, a drone, a heartbeat or a clock. Notes
# that ring past the last bar wrap round onto the first, and the room is a circular convolution,
# so the end of the file joins its start without a seam.

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)


def note(root, scale, degree):
    octave, step = divmod(degree, 7)
    return root * 2 ** ((scale[step] + 12 * octave) / 12)


def lead_note(kind, freq, dur):
    if kind == "musicbox":
        return bell(freq, dur + 1.2, 0.7, 1.0)
    if kind == "celesta":
        return bell(freq, dur + 0.8, 0.45, 0.6)
    if kind == "piano":
        return piano(freq, dur + 1.5, 1.4)
    if kind == "flute":
        f = vibrato(freq, dur + 0.1, 0.15, 5, 0.1)
        return osc(f, dur + 0.1, "sum", [1, 0.2, 0.05]) * envelope(dur + 0.1, 0.06, release=0.12)
    vowel = kind.split(":")[1] if ":" in kind else "a"
    f = vibrato(freq, dur + 0.15, 0.3, 5.0, 0.2)
    return voice(f, dur + 0.15, vowel) * 0.35 * envelope(dur + 0.15, 0.07, release=0.2)


RHYTHMS = {  # one bar of note lengths in beats
    3: ((1, 1, 1), (2, 1), (1.5, 0.5, 1), (3,), (1, 0.5, 0.5, 1)),
    4: ((1, 1, 1, 1), (2, 1, 1), (1.5, 0.5, 2), (1, 1, 2), (0.5, 0.5, 1, 2), (4,), (2, 2)),
}


def melody(rng, root, scale, meter, chords, octave, density):
    """A phrase of (start beat, beats, frequency): bars in pairs where the second pair repeats
    the first's rhythm and contour; the line walks by small steps and lands on a chord tone at
    each bar, ending on the key note."""
    notes = []
    rhythms = [RHYTHMS[meter][rng.integers(len(RHYTHMS[meter]))] for _ in range(2)]
    contour = [int(rng.choice((-2, -1, -1, 1, 1, 2, 3, -3))) for _ in range(16)]
    low, high = 7 * octave - 3, 7 * octave + 8
    degree = 7 * octave + 2
    for bar, chord in enumerate(chords):
        last = bar == len(chords) - 1
        rhythm = (meter,) if last else rhythms[bar % 2]
        beat = bar * meter
        for k, length in enumerate(rhythm):
            if k == 0 or rng.random() < density:
                step = contour[(bar % 2) * 8 + k]
                target = min(high, max(low, degree + step))
                if k == 0:
                    tones = [chord + t + 7 * o for t in (0, 2, 4) for o in range(-1, 3)]
                    if last:
                        tones = [7 * o for o in range(0, 3)]
                    target = min(tones, key=lambda d: (abs(d - target), d == degree))
                degree = target
                notes.append((beat, length, note(root, scale, degree)))
            beat += length
    return notes


def music(root, scale, bpm, meter, chords, lead, seed, density=0.7, octave=1, arp=None, bass="pluck",
          drone=False, heart=False, clock=False, room=2.0, ghost=None):
    rng = np.random.default_rng(seed)
    beat = 60.0 / bpm
    bar = beat * meter
    length = bar * len(chords)
    assert 8 <= length <= 20, length
    buf = np.zeros(secs(length))
    for b, chord in enumerate(chords):
        start = b * bar
        for third in (0, 2, 4):
            place(buf, start, pad(note(root, scale, chord + third), bar * 1.15, bar / 3), 0.09, wrap=True)
        if bass:
            f = note(root / 2, scale, chord)
            tone = pluck(f, bar * 1.2, bar / 2, 0.4) if bass == "pluck" else piano(f, bar * 1.2, 1.5)
            place(buf, start, tone, 0.3, wrap=True)
        if arp:
            pattern = (0, 2, 4, 7, 4, 2, 0, 4)
            steps = int(meter * 2)
            for k in range(steps):
                f = note(root * 2, scale, chord + pattern[k % len(pattern)])
                tone = pluck(f, beat * 1.5, 0.3, 0.5) if arp == "harp" else bell(f, beat * 2, 0.3, 0.4)
                place(buf, start + k * beat / 2, tone, 0.07, wrap=True)
    for start, beats, freq in melody(rng, root, scale, meter, chords, octave, density):
        place(buf, start * beat, lead_note(lead, freq, beats * beat), 0.2, wrap=True)
    if drone:
        t = times(length)
        # Whole cycles of every slow wobble, so the drone too is the same at both ends.
        wob = np.sin(2 * np.pi * round(length / 4) / length * t)
        for f, a in ((root / 2, 0.12), (root * 0.75, 0.05)):
            f = round(f * length) / length
            buf += a * np.sin(2 * np.pi * f * t + 0.8 * wob) * (0.7 + 0.3 * wob)
    if heart:
        for b in range(len(chords) * meter // 2):
            place(buf, b * 2 * beat, knock(55, 1, rng, 0.3), 0.35, wrap=True)
            place(buf, b * 2 * beat + 0.22, knock(50, 1, rng, 0.3), 0.22, wrap=True)
    if clock:
        for k in range(len(chords) * meter):
            place(buf, k * beat, tick(3200 if k % 2 else 2600, 1, rng), 0.06, wrap=True)
    if ghost:
        # One far-off bell a tritone away from the key, the slight unease of the place.
        at, ratio = ghost
        place(buf, at * bar, bell(root * 2 * ratio, 3.0, 1.0, 0.5), 0.08, wrap=True)
    buf = reverb(buf, room, 0.35, seed, circular=True)
    return normalise(buf, 0.7)


TRACKS = {
    "bgm_scene01bedroom": dict(root=220.0, scale=MINOR, bpm=84, meter=3, chords=(0, 5, 3, 4, 0, 5, 3, 4),
                               lead="musicbox", octave=1, ghost=(6, 2 ** 0.5)),
    "Bgm_corridor": dict(root=146.8, scale=MINOR, bpm=60, meter=4, chords=(0, 5, 0, 6), lead="piano",
                         density=0.5, drone=True, bass=None, room=2.8, ghost=(2, 2 ** 0.5)),
    "bgm_scene02core": dict(root=196.0, scale=MINOR, bpm=92, meter=4, chords=(0, 5, 6, 4, 0, 4), lead="celesta",
                            arp="harp"),
    "bgm_scene03expi": dict(root=174.6, scale=PHRYGIAN, bpm=70, meter=4, chords=(0, 1, 0, 6), lead="voice:u",
                            density=0.5, drone=True, bass=None, room=3.0),
    "bgm_scene04search": dict(root=207.7, scale=MINOR, bpm=104, meter=4, chords=(0, 6, 5, 6, 0, 6, 5, 4),
                              lead="piano", arp="harp", clock=True, density=0.55),
    "GirlsongV03": dict(root=261.6, scale=DORIAN, bpm=90, meter=3, chords=(0, 3, 4, 0, 5, 3, 4, 0),
                        lead="voice:a", arp="harp", bass=None, density=0.9, room=2.5),
    "BGM_joy": dict(root=293.7, scale=MAJOR, bpm=112, meter=4, chords=(0, 4, 5, 3, 0, 4, 3, 4), lead="celesta",
                    arp="bell", density=0.8),
    "Bgm_Daily": dict(root=246.9, scale=MAJOR, bpm=96, meter=4, chords=(0, 3, 0, 4, 5, 4), lead="flute",
                      bass="piano", density=0.65),
    "HeartBgm": dict(root=185.0, scale=MINOR, bpm=72, meter=4, chords=(0, 0, 5, 4), lead="musicbox",
                     density=0.3, heart=True, drone=True, bass=None),
    "Memento": dict(root=164.8, scale=MINOR, bpm=66, meter=3, chords=(0, 5, 2, 6, 3, 4), lead="piano",
                    density=0.6, bass="piano", room=2.6),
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


# Peaks below the usual 0.8 for sounds that repeat quickly, such as one per typed character.
QUIET = {"sound_dia": 0.35, "sound_keypress": 0.6}


def main():
    os.makedirs(SE_DIR, exist_ok=True)
    os.makedirs(BGM_DIR, exist_ok=True)
    for i, (name, make) in enumerate(sorted(EFFECTS.items())):
        samples = normalise(make(np.random.default_rng(1000 + i)), QUIET.get(name, 0.8))
        write_wav(os.path.join(SE_DIR, name + ".wav"), samples.tolist())
    for i, (name, params) in enumerate(sorted(TRACKS.items())):
        write_ogg(os.path.join(BGM_DIR, name + ".ogg"), music(seed=2000 + i, **params).tolist())
    fixtures()


if __name__ == "__main__":
    main()
