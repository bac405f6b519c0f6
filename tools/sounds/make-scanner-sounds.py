#!/usr/bin/env python3
"""Makes the scanner's two feedback sounds as 44.1 kHz stereo MP3 files: the chime of a scanned code (about 1.3 s) and
the short low blip of a code that was scanned before (about 0.2 s). Needs `lame`.

    tools/sounds/make-scanner-sounds.py src/platform/media/sounds
"""
import math
import pathlib
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def tone(frequency, seconds, attack=0.005, decay=None, volume=0.5):
    """A sine with a short attack and, with `decay`, an exponential fade of that time constant; else a short release."""
    count = int(RATE * seconds)
    samples = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack)
        if decay:
            envelope *= math.exp(-t / decay)
        else:
            envelope *= min(1.0, (seconds - t) / 0.01)
        # A quiet octave above gives the tone some body on small speakers.
        value = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
        samples.append(volume * envelope * value / 1.25)
    return samples


def write_mp3(samples, target):
    with tempfile.TemporaryDirectory() as folder:
        raw = pathlib.Path(folder) / "sound.wav"
        with wave.open(str(raw), "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(RATE)
            frames = bytearray()
            for sample in samples:
                level = int(max(-1.0, min(1.0, sample)) * 32767)
                frames += struct.pack("<hh", level, level)
            out.writeframes(bytes(frames))
        subprocess.run(["lame", "--quiet", "-m", "j", "-b", "128", "--resample", "44.1", str(raw), str(target)],
                       check=True)


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src/platform/media/sounds")
    folder.mkdir(parents=True, exist_ok=True)
    # Two rising notes, the second ringing out.
    scanned = tone(1318.5, 0.12) + tone(1760.0, 1.18, decay=0.3)
    write_mp3(scanned, folder / "scannerCodeScanned.mp3")
    write_mp3(tone(440.0, 0.2, volume=0.45), folder / "scannerCodeExists.mp3")


if __name__ == "__main__":
    main()
