#!/usr/bin/env python3
"""Synthesizes the game's sound clips into resources/sounds/ as small 16-bit mono WAV files.

Every clip is made here from oscillators, noise and envelopes; rerunning gives the same bytes.
Usage: tools/gen_sounds.py [resources-dir]
"""
import math
import os
import random
import struct
import sys
import wave

TAU = 2.0 * math.pi


def envelope(n, rate, attack, release):
    """Linear attack, exponential-ish release to zero at the end."""
    out = []
    a, r = max(1, int(attack * rate)), max(1, int(release * rate))
    for i in range(n):
        g = min(1.0, i / a)
        if i > n - r:
            g *= max(0.0, (n - i) / r) ** 2
        out.append(g)
    return out


def noise(n, rng, smooth):
    """White noise through a one-pole low-pass; smooth in 0..1 (higher is darker)."""
    out, y = [], 0.0
    for _ in range(n):
        y = smooth * y + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out.append(y)
    peak = max(1e-9, max(abs(v) for v in out))
    return [v / peak for v in out]


def loop_crossfade(samples, fade):
    """Folds the tail over the head so the clip loops without a click."""
    n = len(samples) - fade
    out = samples[:n]
    for i in range(fade):
        t = i / fade
        out[i] = out[i] * t + samples[n + i] * (1.0 - t)
    return out


def button(rate):
    n = int(0.06 * rate)
    env = envelope(n, rate, 0.001, 0.05)
    return [env[i] * 0.6 * math.sin(TAU * 1800 * i / rate) * math.exp(-i / (0.01 * rate))
            for i in range(n)]


def alarm(rate, low, high, period):
    n = int(0.8 * rate)
    env = envelope(n, rate, 0.005, 0.03)
    out, phase = [], 0.0
    for i in range(n):
        f = high if (i / rate) % period < period / 2 else low
        phase += TAU * f / rate
        # A square-ish tone: a sine with its third harmonic.
        out.append(env[i] * 0.35 * (math.sin(phase) + 0.3 * math.sin(3 * phase)))
    return out


def crash(rate, seed, pitch):
    rng = random.Random(seed)
    n = int(0.7 * rate)
    hiss = noise(n, rng, 0.55)
    partials = [(pitch * m, rng.uniform(0.15, 0.4), rng.uniform(0.08, 0.3))
                for m in (1.0, 1.47, 2.09, 2.76, 3.51)]
    out = []
    for i in range(n):
        t = i / rate
        ring = sum(a * math.sin(TAU * f * t) * math.exp(-t / d) for f, a, d in partials)
        out.append(0.5 * hiss[i] * math.exp(-t / 0.06) + 0.5 * ring)
    env = envelope(n, rate, 0.002, 0.1)
    return [s * e for s, e in zip(out, env)]


def sonar(rate):
    n = int(1.6 * rate)
    out = []
    for i in range(n):
        t = i / rate
        ping = math.sin(TAU * 1100 * t) * math.exp(-t / 0.35) * min(1.0, t / 0.004)
        echo = 0.3 * math.sin(TAU * 1100 * t) * math.exp(-max(0.0, t - 0.6) / 0.3) if t > 0.6 else 0.0
        out.append(0.5 * (ping + echo))
    return out


def drone(rate, seconds, freqs, seed, hiss):
    """A slow ambient pad; every partial completes whole cycles so the loop is seamless."""
    rng = random.Random(seed)
    n = int(seconds * rate)
    fitted = [round(f * seconds) / seconds for f in freqs]
    wobble = [rng.uniform(0, TAU) for _ in fitted]
    bed = noise(n + n // 8, rng, 0.97)
    bed = loop_crossfade(bed, n // 8)
    out = []
    for i in range(n):
        t = i / rate
        s = sum(math.sin(TAU * f * t + w) * (0.6 + 0.4 * math.sin(TAU * t / seconds + w))
                for f, w in zip(fitted, wobble))
        out.append(0.18 * s / len(fitted) * 2 + hiss * bed[i])
    return out


def engine(rate, seconds, base, seed, rough):
    rng = random.Random(seed)
    n = int(seconds * rate)
    f0 = round(base * seconds) / seconds
    grit = noise(n + n // 4, rng, 0.8)
    grit = loop_crossfade(grit, n // 4)
    out = []
    for i in range(n):
        t = i / rate
        p = TAU * f0 * t
        out.append(0.3 * (math.sin(p) + 0.5 * math.sin(2 * p) + 0.25 * math.sin(3 * p)) +
                   rough * grit[i] * (0.6 + 0.4 * math.sin(p)))
    return out


def torpedo_launch(rate):
    rng = random.Random(7)
    n = int(0.9 * rate)
    whoosh = noise(n, rng, 0.85)
    env = envelope(n, rate, 0.02, 0.5)
    out = []
    for i in range(n):
        t = i / rate
        thump = math.sin(TAU * (90 - 50 * t) * t) * math.exp(-t / 0.12)
        out.append(env[i] * (0.5 * whoosh[i] + 0.6 * thump))
    return out


def gun_fire(rate):
    rng = random.Random(11)
    n = int(0.45 * rate)
    blast = noise(n, rng, 0.4)
    out = []
    for i in range(n):
        t = i / rate
        out.append(0.8 * blast[i] * math.exp(-t / 0.05) +
                   0.5 * math.sin(TAU * 70 * t) * math.exp(-t / 0.1))
    return out


# path (below sounds/) -> (sample rate, generator)
CLIPS = {
    "blocks/button": (22050, button),
    "blocks/alarm1": (22050, lambda r: alarm(r, 660, 880, 0.4)),
    "blocks/alarm2": (22050, lambda r: alarm(r, 520, 1040, 0.2)),
    "matelcrash01": (22050, lambda r: crash(r, 1, 310)),
    "matelcrash02": (22050, lambda r: crash(r, 2, 240)),
    "matelcrash03": (22050, lambda r: crash(r, 3, 410)),
    "sonar": (11025, sonar),
    "deep1": (11025, lambda r: drone(r, 3.0, [55, 82.5, 110], 21, 0.05)),
    "deep2": (11025, lambda r: drone(r, 3.0, [41, 61.5, 98], 22, 0.08)),
    "deep3": (11025, lambda r: drone(r, 3.0, [33, 49.5, 73], 23, 0.12)),
    "engine_diesel": (11025, lambda r: engine(r, 1.0, 38, 31, 0.35)),
    "engine_electric": (11025, lambda r: engine(r, 1.0, 120, 32, 0.05)),
    "torpedo_launch": (22050, torpedo_launch),
    "gun_fire": (22050, gun_fire),
}


def write(path, rate, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767))
                      for s in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for name, (rate, make) in CLIPS.items():
        write(os.path.join(root, "sounds", name + ".wav"), rate, make(rate))


if __name__ == "__main__":
    main()
