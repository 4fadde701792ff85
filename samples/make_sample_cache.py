#!/usr/bin/env python3
"""Writes a QSO cache file of made-up contacts for Carteo's sample and benchmarks.

Usage: make_sample_cache.py OUT [COUNT] [STATIONS]   (COUNT 1 to 1000, default 12)

The file is what Carteo keeps in "CarteoSavedQSOCache.bin": the count as a signed 32-bit
little-endian number, then COUNT records of six 20-byte NUL-padded texts (call, date, time,
frequency and mode, power, report). Every seventh contact has no power (a power of one blank).

Without STATIONS every contact is with another station. With STATIONS the contacts are with that
many stations, some worked often and most a few times, and the list is sorted by call as the QSO
List's "Sort by Call" sorts it, so each station's contacts stand together.
"""
import os
import struct
import sys

PREFIXES = ["K", "W", "N", "AA", "KB", "DL", "G", "F", "JA", "VK", "PY", "OH"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
BANDS = ["3.525 CW", "7.030 CW", "14.025 CW", "14.230 SSB", "21.074 FT8", "28.400 SSB"]
REPORTS = ["599", "579", "59", "57", "-10", "559"]


def field(text):
    data = text.encode("cp1252")[:19]
    return data + b"\0" * (20 - len(data))


def call_sign(i):
    return "%s%d%s" % (PREFIXES[i % len(PREFIXES)], i % 10,
                       "".join(chr(ord("A") + (i * k + 3) % 26) for k in (7, 11, 13)[: 2 + i % 2]))


def station(i, stations):
    # Spread over all stations, weighted toward the low numbers.
    x = (i * 2654435761) % 2**32 / 2**32
    return int(stations * x**1.5)


def contact(i, call):
    date = "%d-%s-%02d" % (1 + i % 28, MONTHS[i % 12], 2 + i % 3)
    time = "%02d:%02d" % (i * 7 % 24, i * 13 % 60)
    power = " " if i % 7 == 6 else str((5, 100, 400, 1000)[i % 4])
    return b"".join(field(t) for t in (call, date, time, BANDS[i % len(BANDS)], power,
                                        REPORTS[i % len(REPORTS)]))


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) >= 3 else 12
    if not 1 <= count <= 1000:
        sys.exit("COUNT must be 1 to 1000")
    if len(sys.argv) == 4:
        stations = int(sys.argv[3])
        if not 1 <= stations <= count:
            sys.exit("STATIONS must be 1 to COUNT")
        calls = [call_sign(station(i, stations)) for i in range(count)]
        records = sorted((contact(i, calls[i]) for i in range(count)), key=lambda r: r[:20])
    else:
        records = [contact(i, call_sign(i)) for i in range(count)]
    data = struct.pack("<i", count) + b"".join(records)
    tmp = sys.argv[1] + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, sys.argv[1])


if __name__ == "__main__":
    main()
