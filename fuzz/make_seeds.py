#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora: small valid files of every kind each reader
takes, and a few files at the edges of what it takes. Run from anywhere; the files
land in fuzz/corpus/<target>/."""
import os
import shutil
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def colour(x, y):
    return ((x * 53) & 0xFF, (y * 97) & 0xFF, ((x + y) * 31) & 0xFF)


def pack_bits(values, depth):
    """Packs values of 1, 2, 4 or 8 bits into bytes, the first value in the high bits,
    the last byte filled up with zero bits."""
    packed = bytearray()
    bits = count = 0
    for v in values:
        bits = bits << depth | v
        count += depth
        if count == 8:
            packed.append(bits)
            bits = count = 0
    if count:
        packed.append(bits << (8 - count))
    return packed


# ---- BMP ----

def bmp(width, height, depth, header=40, top_down=False, palette_size=None, masks=None):
    """A BMP of the given depth; masks (r, g, b) make it a bit-field file."""
    rows = []
    colours = palette_size or (1 << depth if depth <= 8 else 0)
    for y in range(height):
        row = bytearray()
        if depth <= 8:
            row += pack_bits(((x + y) % colours for x in range(width)), depth)
        else:
            for x in range(width):
                r, g, b = colour(x, y)
                if depth == 24:
                    row += bytes((b, g, r))
                elif depth == 16:
                    rm, gm, bm = masks or (0x7C00, 0x03E0, 0x001F)
                    v = 0
                    for c, m in ((r, rm), (g, gm), (b, bm)):
                        shift = (m & -m).bit_length() - 1
                        v |= (c * (m >> shift) // 255) << shift
                    row += struct.pack("<H", v)
                else:
                    row += struct.pack("<I", r << 16 | g << 8 | b)
        row += b"\0" * (-len(row) % 4)
        rows.append(bytes(row))
    if not top_down:
        rows.reverse()
    pixels = b"".join(rows)

    if depth <= 8:
        entry = 3 if header == 12 else 4
        palette = b"".join(bytes((i * 40 & 0xFF, i * 90 & 0xFF, i * 150 & 0xFF, 0))[:entry]
                           for i in range(colours))
    else:
        palette = b""
    compression = 3 if masks else 0
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, depth)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, -height if top_down else height, 1, depth,
                           compression, len(pixels), 2835, 2835,
                           palette_size or 0, 0)
        extra = b""
        if masks:
            extra = struct.pack("<III", *masks)
            if header > 40:
                extra += struct.pack("<I", 0)  # alpha mask
        info += extra + b"\0" * (header - 40 - len(extra)) if header > 40 else extra
    offset = 14 + len(info) + len(palette)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + palette + pixels


def bmp_seeds():
    put("bmp", "depth1.bmp", bmp(13, 5, 1))
    put("bmp", "depth4_five_colours.bmp", bmp(7, 4, 4, palette_size=5))
    put("bmp", "depth8.bmp", bmp(6, 6, 8, palette_size=12))
    put("bmp", "depth8_core_header.bmp", bmp(5, 3, 8, header=12))
    put("bmp", "depth16.bmp", bmp(5, 4, 16))
    put("bmp", "depth16_565.bmp", bmp(5, 4, 16, masks=(0xF800, 0x07E0, 0x001F)))
    put("bmp", "depth24.bmp", bmp(5, 3, 24))
    put("bmp", "depth24_top_down.bmp", bmp(3, 4, 24, top_down=True))
    put("bmp", "depth32.bmp", bmp(4, 3, 32))
    put("bmp", "depth32_v4_masks.bmp", bmp(4, 3, 32, header=108, masks=(0xFF0000, 0xFF00, 0xFF)))
    for name in ("Rot20.bmp", "StaubRot.bmp"):
        shutil.copy(os.path.join(ASSETS, name), os.path.join(HERE, "corpus", "bmp", name))


# ---- PNG ----

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_rows(width, height, colour_type, depth):
    """Raw sample rows, each without its filter byte."""
    rows = []
    for y in range(height):
        samples = []
        for x in range(width):
            r, g, b = colour(x, y)
            a = (x * 71 + y * 13) & 0xFF
            if colour_type == 0:
                s = [r]
            elif colour_type == 2:
                s = [r, g, b]
            elif colour_type == 3:
                s = [(x + y) % 4]
            elif colour_type == 4:
                s = [r, a]
            else:
                s = [r, g, b, a]
            samples += s
        if depth == 16:
            rows.append(b"".join(struct.pack(">H", v * 257) for v in samples))
        elif depth == 8:
            rows.append(bytes(samples))
        else:
            top = (1 << depth) - 1
            levels = (v * top // 255 if colour_type != 3 else v for v in samples)
            rows.append(bytes(pack_bits(levels, depth)))
    return rows


def png(width, height, colour_type=2, depth=8, interlaced=False, advances=None):
    """advances: the text of a font picture's "advances" chunk."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    body = b""
    if advances is not None:
        body += chunk(b"tEXt", b"advances\0" + advances.encode())
    if colour_type == 3:
        body += chunk(b"PLTE", bytes((0, 0, 0, 255, 0, 128, 40, 200, 90, 250, 250, 250)))
        body += chunk(b"tRNS", bytes((255, 0, 255)))
    if interlaced:
        # Adam7: seven passes, each a small picture of its own rows.
        passes = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2))
        raw = b""
        for x0, y0, dx, dy in passes:
            w = len(range(x0, width, dx))
            h = len(range(y0, height, dy))
            if w and h:
                raw += b"".join(b"\0" + r for r in png_rows(w, h, colour_type, depth))
    else:
        raw = b"".join(b"\0" + r for r in png_rows(width, height, colour_type, depth))
    body += chunk(b"IDAT", zlib.compress(raw, 9))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + body + chunk(b"IEND", b"")


def png_seeds():
    put("png", "rgb_font_16x16.png", png(16, 16))
    put("png", "rgba_font_32x48.png", png(32, 48, colour_type=6))
    put("png", "grey.png", png(17, 16, colour_type=0))
    put("png", "grey_alpha.png", png(16, 18, colour_type=4))
    put("png", "grey_1bit.png", png(19, 16, colour_type=0, depth=1))
    put("png", "palette_transparent.png", png(16, 16, colour_type=3, depth=2))
    put("png", "rgb_16bit.png", png(16, 16, depth=16))
    put("png", "rgb_interlaced.png", png(21, 19, interlaced=True))
    put("png", "too_small_for_a_font.png", png(3, 2))
    # Cells 2 px wide: advances from 1 to 4; the second table has a value too large.
    put("png", "rgb_font_with_advances.png", png(32, 48, advances=" ".join(str(1 + c % 4) for c in range(256))))
    put("png", "rgb_font_bad_advances.png", png(32, 48, advances=" ".join(str(1 + c % 5) for c in range(256))))


# ---- Highscore.dat ----

def table(rows):
    return b"".join(name + struct.pack("<i", score) for name, score in rows)


def highscore_seeds():
    default = table([(b"AAA", 1000), (b"BBB", 800), (b"CCC", 600), (b"DDD", 400), (b"EEE", 200)])
    put("highscores", "default.dat", default)
    put("highscores", "odd_names.dat",
        table([(b"A\0B", 900), (b"\0QQ", 800), (b"a1~", 700), (b"\xff\x01\x7f", 600), (b"AB\0", 500)]))
    put("highscores", "extreme_scores.dat",
        table([(b"MAX", 2**31 - 1), (b"ONE", 1), (b"NIL", 0), (b"NEG", -1), (b"MIN", -2**31)]))
    put("highscores", "ascending.dat",
        table([(b"ZED", -5), (b"LOW", 3), (b"MID", 40), (b"TOP", 500), (b"ACE", 70000)]))
    put("highscores", "short.dat", default[:34])
    put("highscores", "long.dat", default + b"tail")
    put("highscores", "empty.dat", b"")


# ---- WAV ----

def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wav_chunk(kind, data):
    padding = b"\0" if len(data) % 2 else b""
    return kind + struct.pack("<I", len(data)) + data + padding


def fmt(tag, channels, rate, bits, block_align=None, extension=None):
    block_align = block_align or max(1, channels * bits // 8)
    data = struct.pack("<HHIIHH", tag, channels, rate, rate * block_align, block_align, bits)
    if extension is not None:
        data += struct.pack("<H", len(extension)) + extension
    return wav_chunk(b"fmt ", data)


def samples(count, width):
    return bytes((k * 37 + (k >> 3)) & 0xFF for k in range(count * width))


def game_wave_cut(name, size):
    """The game's own file cut to its first bytes, its lengths made to match."""
    with open(os.path.join(ASSETS, name), "rb") as f:
        data = bytearray(f.read()[:size])
    struct.pack_into("<I", data, 4, len(data) - 8)
    struct.pack_into("<I", data, 40, len(data) - 44)
    return bytes(data)


def sound_seeds():
    for name in ("BallKoll.wav", "Wechsel.wav", "Platzen.WAV", "Abschuss.wav", "Auswahl1.wav", "Glocke.wav"):
        with open(os.path.join(ASSETS, name), "rb") as f:
            put("sound", name.lower(), f.read())
    put("sound", "intro_first_16k.wav", game_wave_cut("intro.wav", 16384))
    put("sound", "pcm8_stereo.wav", riff(fmt(1, 2, 11025, 8), wav_chunk(b"data", samples(500, 2))))
    put("sound", "pcm24.wav", riff(fmt(1, 1, 48000, 24), wav_chunk(b"data", samples(300, 3))))
    put("sound", "float32.wav", riff(fmt(3, 1, 44100, 32), wav_chunk(b"data", bytes(4 * 300))))
    put("sound", "mulaw.wav", riff(fmt(7, 1, 8000, 8), wav_chunk(b"data", samples(400, 1))))
    put("sound", "alaw.wav", riff(fmt(6, 2, 8000, 8), wav_chunk(b"data", samples(400, 2))))
    put("sound", "ima_adpcm.wav",
        riff(fmt(0x11, 1, 22050, 4, block_align=256, extension=struct.pack("<H", 505)),
             wav_chunk(b"data", samples(512, 1))))
    coefficients = ((256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232))
    ms_extension = struct.pack("<HH", 500, len(coefficients)) + b"".join(
        struct.pack("<hh", a, b) for a, b in coefficients)
    put("sound", "ms_adpcm.wav",
        riff(fmt(2, 1, 22050, 4, block_align=256, extension=ms_extension),
             b"fact" + struct.pack("<II", 4, 1000), wav_chunk(b"data", samples(512, 1))))
    extensible = struct.pack("<HI", 16, 4) + struct.pack("<IHH8s", 1, 0, 0x10, bytes.fromhex("800000aa00389b71"))
    put("sound", "extensible.wav", riff(fmt(0xFFFE, 1, 22050, 16, extension=extensible),
                                        wav_chunk(b"data", samples(200, 2))))
    put("sound", "list_and_odd_chunk.wav",
        riff(wav_chunk(b"LIST", b"INFOISFT\x03\0\0\0ab\0"), fmt(1, 1, 22050, 16),
             wav_chunk(b"junk", b"odd"), wav_chunk(b"data", samples(200, 2))))
    loops = struct.pack("<9I", 0, 0, 0, 60, 0, 0, 0, 1, 0) + struct.pack("<6I", 0, 0, 10, 150, 0, 0)
    put("sound", "sample_loop.wav", riff(fmt(1, 1, 22050, 16), wav_chunk(b"smpl", loops),
                                         wav_chunk(b"data", samples(200, 2))))
    put("sound", "data_longer_than_file.wav",
        riff(fmt(1, 1, 22050, 16), b"data" + struct.pack("<I", 100000) + samples(100, 2)))
    put("sound", "rate_8000.wav", riff(fmt(1, 1, 8000, 8), wav_chunk(b"data", samples(800, 1))))
    # An editor's tag after the RIFF chunk, and a recording stopped before its writer
    # put in the sizes.
    put("sound", "tag_after_riff.wav",
        riff(fmt(1, 2, 22050, 16), wav_chunk(b"data", samples(300, 4))) + b"TAG" + bytes(125))
    put("sound", "riff_size_zero.wav",
        b"RIFF" + struct.pack("<I", 0) + b"WAVE" + fmt(1, 2, 22050, 16)
        + b"data" + struct.pack("<I", 0xFFFFFFFF) + samples(301, 4)[:-3])


bmp_seeds()
png_seeds()
highscore_seeds()
sound_seeds()
