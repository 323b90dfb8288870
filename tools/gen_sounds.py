#!/usr/bin/env python3
"""Synthesises the game's sounds: one WAV file for every named clip of the sound table
(data/audio.json: effect clips, combo and miss sounds, hero voices) and a short looping track
for every music address. Nothing is recorded: each clip family has its own little synthesiser
(blips for clicks, thumps for hits, sweeps for skills, chimes for coins and gems, stabs for the
round calls, a sung syllable for voices, a bass-chord-drum loop for music).

    tools/gen_sounds.py --audio data/audio.json --out build/dev/sounds

A clip named "Audio/MainMenuBGM" becomes "Audio_MainMenuBGM.wav". The build runs this when the
sound table or this file changes; the output is not committed."""
import argparse
import concurrent.futures
import array
import json
import math
import os
import random
import wave
import zlib

RATE = 22050


def file_name(clip):
    return "".join("_" if c in "/\\ " else c for c in clip) + ".wav"


def write(path, samples):
    data = array.array("h", (max(-32767, min(32767, int(s * 32767))) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def env(i, n, attack=0.005, release=0.6):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    rel = n * release
    r = 1.0 if i < n - rel else max(0.0, (n - i) / rel)
    return a * r


def blip(length, f0=900.0, f1=1300.0):
    n = int(RATE * min(length, 0.2))
    out, ph = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += 2 * math.pi * f / RATE
        out.append(0.5 * math.sin(ph) * env(i, n, 0.002, 0.8))
    return out


def hit(length, rng, pitch=1.0):
    n = int(RATE * min(length, 0.5))
    out, ph, lp = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        f = (140.0 - 90.0 * min(1.0, t / 0.12)) * pitch
        ph += 2 * math.pi * f / RATE
        lp += 0.35 * (rng.uniform(-1, 1) - lp)
        d = math.exp(-t * 18)
        out.append((0.7 * math.sin(ph) + 0.6 * lp) * d)
    return out


def whoosh(length, rng):
    n = int(RATE * min(length, 0.6))
    out, lp = [], 0.0
    for i in range(n):
        k = 0.05 + 0.4 * math.sin(math.pi * i / n)
        lp += k * (rng.uniform(-1, 1) - lp)
        out.append(0.8 * lp * math.sin(math.pi * i / n))
    return out


def sweep(length, rng, f0, f1, grit=0.3):
    n = int(RATE * min(length, 2.0))
    out, ph, lp = [], 0.0, 0.0
    for i in range(n):
        x = i / n
        f = f0 * (f1 / f0) ** x
        ph += 2 * math.pi * f / RATE
        saw = 2 * ((ph / (2 * math.pi)) % 1.0) - 1
        lp += 0.2 * (rng.uniform(-1, 1) - lp)
        wob = 1 + 0.2 * math.sin(2 * math.pi * 7 * i / RATE)
        out.append((0.35 * saw * wob + grit * lp) * env(i, n, 0.02, 0.35))
    return out


def chime(length, notes):
    n = int(RATE * min(length, 1.2))
    out = [0.0] * n
    step = max(1, n // (len(notes) + 1))
    for k, f in enumerate(notes):
        start = k * step
        for i in range(start, n):
            t = (i - start) / RATE
            out[i] += 0.3 * math.sin(2 * math.pi * f * t) * math.exp(-t * 5) * (1 + 0.3 * math.sin(2 * math.pi * f * 2 * t))
    return out


def stab(length, chord, square=True):
    n = int(RATE * min(length, 2.5))
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for f in chord:
            v = math.sin(2 * math.pi * f * t)
            s += (0.6 * (1 if v > 0 else -1) + 0.4 * v) if square else v
        out.append(0.22 * s / len(chord) * 2 * env(i, n, 0.01, 0.5))
    return out


def arpeggio(length, notes):
    n = int(RATE * min(length, 2.5))
    out = []
    seg = n // len(notes)
    for i in range(n):
        f = notes[min(len(notes) - 1, i // seg)]
        t = i / RATE
        v = math.sin(2 * math.pi * f * t)
        out.append(0.35 * (0.7 * v + 0.3 * (1 if v > 0 else -1)) * env(i, n, 0.01, 0.3))
    return out


def voice(length, pitch, syllables, rng):
    """A sung 'ha-yah': a buzzing source through two vowel resonances."""
    n = int(RATE * min(length, 0.9))
    out = []
    ph = 0.0
    per = n // syllables
    y1 = y2 = z1 = z2 = 0.0
    for i in range(n):
        k = (i % per) / per
        f = pitch * (1.15 - 0.25 * k) * (1 + 0.02 * math.sin(2 * math.pi * 6 * i / RATE))
        ph += f / RATE
        src = 2 * (ph % 1.0) - 1 + 0.1 * rng.uniform(-1, 1)
        # two resonators: first and second vowel formants move from "a" to "e"
        f1, f2 = 750 - 250 * k, 1200 + 800 * k
        for (fc, state) in ((f1, 0), (f2, 1)):
            r = 0.97
            c = 2 * r * math.cos(2 * math.pi * fc / RATE)
            if state == 0:
                y = src + c * y1 - r * r * y2
                y2, y1 = y1, y
            else:
                z = src + c * z1 - r * r * z2
                z2, z1 = z1, z
        sample = (y1 * 0.02 + z1 * 0.012) * math.sin(math.pi * k) ** 0.5
        out.append(max(-0.9, min(0.9, sample)))
    return out


def music(seed, seconds=12.0):
    rng = random.Random(seed)
    root = 110.0 * 2 ** (rng.randrange(0, 7) / 12)
    bpm = rng.choice([96, 108, 120, 132])
    beat = 60.0 / bpm
    minor = rng.random() < 0.6
    third = 3 if minor else 4
    prog = rng.choice([[0, 5, 3, 4], [0, 3, 5, 4], [0, 5, 0, 4], [0, 8, 3, 7]])
    bars = 4
    n = int(RATE * beat * 4 * bars)
    out = [0.0] * n
    for bar in range(bars):
        deg = prog[bar % len(prog)]
        base = root * 2 ** (deg / 12)
        chord = [base * 2, base * 2 * 2 ** (third / 12), base * 2 * 2 ** (7 / 12)]
        start = int(bar * 4 * beat * RATE)
        end = int((bar + 1) * 4 * beat * RATE)
        for i in range(start, min(end, n)):
            t = (i - start) / RATE
            pad = sum(math.sin(2 * math.pi * f * t) for f in chord) / 3
            out[i] += 0.12 * pad * (0.7 + 0.3 * math.sin(2 * math.pi * t / (4 * beat)))
            bt = t % beat
            b = math.sin(2 * math.pi * base / 2 * t)
            out[i] += 0.22 * (1 if b > 0 else -1) * 0.5 * math.exp(-bt * 4)
        for k in range(8):
            s = start + int(k * beat / 2 * RATE)
            kick = k % 2 == 0
            for j in range(int(0.12 * RATE)):
                if s + j >= n:
                    break
                tt = j / RATE
                if kick:
                    out[s + j] += 0.35 * math.sin(2 * math.pi * (60 + 80 * math.exp(-tt * 30)) * tt) * math.exp(-tt * 20)
                else:
                    out[s + j] += 0.08 * rng.uniform(-1, 1) * math.exp(-tt * 40)
    # The loop point: a short fade on both ends so it joins without a click.
    fade = int(0.01 * RATE)
    for i in range(fade):
        out[i] *= i / fade
        out[n - 1 - i] *= i / fade
    return out


def synth(name, length, rng):
    low = name.lower()
    if low.startswith("voice_"):
        pitch = 110 + (zlib.crc32(low.rsplit("_", 1)[0].encode()) % 120)
        return voice(length, pitch * (1.6 if any(h in low for h in ("widow", "marvel")) else 1.0), 2, rng)
    if any(k in low for k in ("click", "popup", "text", "notenough")):
        return blip(length, 700 if "notenough" in low else 900, 500 if "notenough" in low else 1400)
    if any(k in low for k in ("coin", "gem", "star", "reward", "pu", "unlock", "spin", "mmf")):
        base = 660 if "coin" in low else 880
        return chime(length, [base, base * 1.25, base * 1.5, base * 2])
    if "win" in low:
        return arpeggio(length, [262, 330, 392, 523])
    if "lose" in low:
        return arpeggio(length, [392, 311, 262, 196])
    if any(k in low for k in ("round", "fight", "ko")):
        return stab(length, [196, 247, 294] if "ko" in low else [220, 277, 330])
    if "dead" in low:
        return sweep(length, rng, 400, 80, 0.1)
    if "dash" in low or "teleport" in low or "sweep" in low:
        return whoosh(length, rng)
    if any(k in low for k in ("punch", "hit", "block", "combo", "slash", "dics", "shot", "bomb")):
        pitch = 1.4 if "miss" in low else (0.7 if "hard" in low else 1.0)
        return hit(length, rng, pitch)
    if any(k in low for k in ("charge", "power", "field", "tranform")):
        return sweep(length, rng, 110, 660, 0.25)
    if any(k in low for k in ("laser", "beam", "lightning", "electric")):
        return sweep(length, rng, 1600, 400, 0.45)
    return sweep(length, rng, 220, 880, 0.3)


def clips(table):
    out = {}
    for name, row in table["clips"].items():
        out[name] = float(row["length"])
    for key in ("combo", "missCombo"):
        for row in table.get(key, []):
            out[row["clip"]["name"]] = float(row["clip"]["length"])
    for row in table.get("voices", []):
        for n in row["showUp"] + row["skillNew"]:
            out[n] = 0.8
        out[row["skillBase"]] = 0.7
    return out


def music_addresses(table):
    out = [table["mainMenuBGM"]["address"], table["worldMap"]["address"]]
    out += [row["address"] for row in table.get("audioBgGame", [])]
    return out


def make(job):
    folder, name, length = job
    seed = zlib.crc32(name.encode())
    samples = music(seed) if length is None else synth(name, length, random.Random(seed))
    write(os.path.join(folder, file_name(name)), samples)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--audio", required=True, help="the sound table (data/audio.json)")
    ap.add_argument("--out", required=True, help="the folder to write the WAV files to")
    args = ap.parse_args()
    with open(args.audio, encoding="utf-8") as f:
        table = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    jobs = [(args.out, name, length) for name, length in sorted(clips(table).items())]
    jobs += [(args.out, address, None) for address in music_addresses(table)]
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        list(pool.map(make, jobs, chunksize=4))
    with open(os.path.join(args.out, ".stamp"), "w", encoding="utf-8") as f:
        f.write("sounds of %s\n" % os.path.basename(args.audio))


if __name__ == "__main__":
    main()
