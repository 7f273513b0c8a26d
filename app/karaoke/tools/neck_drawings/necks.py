#!/usr/bin/env python3
"""Draws the three necks of the notes view as SVG, 2172 x 724, so that every fret wire and string lies
exactly where the player puts its markers: python3 necks.py OUTPUT_FOLDER."""
import sys
from pathlib import Path

WIDTH, HEIGHT = 2172, 724
LOWEST_STRING_Y, HIGHEST_STRING_Y = 414, 312
BOARD_TOP, BOARD_BOTTOM = 296, 430

NECKS = {
    "zovelta-acoustic": {
        "wires": [440, 526, 598, 670, 735, 799, 859, 914, 966, 1018, 1064, 1108, 1152, 1191, 1227, 1266,
                  1303, 1338, 1370, 1401, 1430, 1457],
        "strings": 6, "wood": "#3b2416", "edge": "#e8d7b0", "body": "#c98b45", "body_edge": "#6b3f1c",
    },
    "zovelta-electric": {
        "wires": [421, 511, 593, 670, 740, 807, 868, 926, 983, 1037, 1085, 1133, 1177, 1218, 1257, 1292,
                  1326, 1357, 1387, 1417, 1446, 1474],
        "strings": 6, "wood": "#2a1a12", "edge": "#d8d8d8", "body": "#a3202c", "body_edge": "#4a0c12",
    },
    "zovelta-bass": {
        "wires": [446, 532, 607, 680, 749, 815, 877, 935, 991, 1043, 1093, 1141, 1186, 1228, 1268, 1307,
                  1344, 1378, 1411, 1443, 1473, 1502],
        "strings": 4, "wood": "#24160f", "edge": "#cfcfcf", "body": "#1f3f7a", "body_edge": "#0b1a38",
    },
}

INLAYS = [3, 5, 7, 9, 15, 17, 19, 21]
# Where the strings end, past the last fret wire: at the bridge of each body.
STRING_ENDS = {"zovelta-acoustic": 543, "zovelta-electric": 530, "zovelta-bass": 535}


def string_y(k, strings):
    return LOWEST_STRING_Y - (LOWEST_STRING_Y - HIGHEST_STRING_Y) * k / (strings - 1)


def body(name, neck, last):
    """Each body ends in a round bout inside the picture, so that no window cuts it."""
    colour, edge = neck["body"], neck["body_edge"]
    middle = (BOARD_TOP + BOARD_BOTTOM) / 2
    t, b = BOARD_TOP, BOARD_BOTTOM
    if name == "zovelta-acoustic":
        parts = [
            f'<path d="M {last - 30} {t - 60} C {last + 130} {t - 240}, {last + 330} {t - 220}, {last + 400} {t - 120} '
            f'C {last + 460} {t - 200}, {last + 590} {t - 250}, {last + 650} {t - 140} '
            f'C {last + 690} {t - 60}, {last + 690} {b + 60}, {last + 650} {b + 140} '
            f'C {last + 590} {b + 250}, {last + 460} {b + 200}, {last + 400} {b + 120} '
            f'C {last + 330} {b + 220}, {last + 130} {b + 240}, {last - 30} {b + 60} Z" fill="{colour}" '
            f'stroke="{edge}" stroke-width="10"/>',
            f'<circle cx="{last + 200}" cy="{middle}" r="118" fill="#140b05" stroke="#e9d2a0" stroke-width="12"/>',
            f'<rect x="{last + 520}" y="{t - 20}" width="46" height="{b - t + 40}" rx="10" fill="#2a170b"/>',
        ]
    elif name == "zovelta-electric":
        parts = [
            f'<path d="M {last - 20} {t - 40} C {last + 120} {t - 300}, {last + 380} {t - 280}, {last + 460} {t - 150} '
            f'C {last + 540} {t - 260}, {last + 630} {t - 240}, {last + 655} {t - 110} '
            f'C {last + 675} {t - 20}, {last + 675} {b + 20}, {last + 655} {b + 110} '
            f'C {last + 620} {b + 290}, {last + 300} {b + 300}, {last - 20} {b + 40} Z" fill="{colour}" '
            f'stroke="{edge}" stroke-width="10"/>',
        ]
        for x in (last + 140, last + 330):
            parts.append(f'<rect x="{x}" y="{t - 8}" width="70" height="{b - t + 16}" rx="12" '
                         'fill="#111" stroke="#777" stroke-width="4"/>')
        parts.append(f'<rect x="{last + 500}" y="{t - 14}" width="60" height="{b - t + 28}" '
                     'rx="8" fill="#9a9a9a" stroke="#444" stroke-width="4"/>')
    else:
        parts = [
            f'<path d="M {last - 20} {t - 40} C {last + 160} {t - 280}, {last + 420} {t - 260}, {last + 500} {t - 140} '
            f'C {last + 570} {t - 240}, {last + 630} {t - 220}, {last + 640} {t - 100} '
            f'C {last + 655} {t - 20}, {last + 655} {b + 20}, {last + 640} {b + 100} '
            f'C {last + 610} {b + 270}, {last + 320} {b + 280}, {last - 20} {b + 40} Z" fill="{colour}" '
            f'stroke="{edge}" stroke-width="10"/>',
            f'<rect x="{last + 200}" y="{t - 6}" width="90" height="{b - t + 12}" rx="14" '
            'fill="#111" stroke="#666" stroke-width="4"/>',
            f'<rect x="{last + 500}" y="{t - 14}" width="70" height="{b - t + 28}" rx="8" '
            'fill="#8a8a8a" stroke="#333" stroke-width="4"/>',
        ]
    return parts


def headstock(neck):
    nut = neck["wires"][0]
    strings = neck["strings"]
    parts = [
        f'<path d="M {nut} {BOARD_TOP - 4} L {nut - 60} {BOARD_TOP - 40} L {nut - 380} {BOARD_TOP - 70} '
        f'Q {nut - 420} {(BOARD_TOP + BOARD_BOTTOM) / 2} {nut - 380} {BOARD_BOTTOM + 70} L {nut - 60} {BOARD_BOTTOM + 40} '
        f'L {nut} {BOARD_BOTTOM + 4} Z" fill="{neck["wood"]}" stroke="#120a05" stroke-width="6"/>',
    ]
    for k in range(strings):
        x = nut - 110 - 240 * k / max(strings - 1, 1)
        above = k >= strings / 2
        y = BOARD_TOP - 46 if above else BOARD_BOTTOM + 46
        parts.append(f'<circle cx="{x:.1f}" cy="{y}" r="17" fill="#d9d9d9" stroke="#555" stroke-width="4"/>')
    return parts


def drawing(name, neck):
    wires, strings = neck["wires"], neck["strings"]
    nut, last = wires[0], wires[-1]
    middle = (BOARD_TOP + BOARD_BOTTOM) / 2
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">']
    parts += body(name, neck, last)
    parts += headstock(neck)
    parts.append(f'<rect x="{nut}" y="{BOARD_TOP}" width="{last + 70 - nut}" height="{BOARD_BOTTOM - BOARD_TOP}" '
                 f'fill="{neck["wood"]}"/>')
    parts.append(f'<rect x="{nut}" y="{BOARD_TOP}" width="{last + 70 - nut}" height="5" fill="{neck["edge"]}"/>')
    parts.append(f'<rect x="{nut}" y="{BOARD_BOTTOM - 5}" width="{last + 70 - nut}" height="5" fill="{neck["edge"]}"/>')
    for fret in INLAYS:
        x = (wires[fret - 1] + wires[fret]) / 2
        parts.append(f'<circle cx="{x}" cy="{middle}" r="11" fill="#e9e4d8"/>')
    x = (wires[11] + wires[12]) / 2
    for y in (middle - 34, middle + 34):
        parts.append(f'<circle cx="{x}" cy="{y}" r="11" fill="#e9e4d8"/>')
    parts.append(f'<rect x="{nut - 10}" y="{BOARD_TOP - 2}" width="12" height="{BOARD_BOTTOM - BOARD_TOP + 4}" '
                 'fill="#f3ecd8"/>')
    for x in wires[1:]:
        parts.append(f'<rect x="{x - 2.5}" y="{BOARD_TOP}" width="5" height="{BOARD_BOTTOM - BOARD_TOP}" fill="#d7dde4"/>')
    for k in range(strings):
        y = string_y(k, strings)
        thickness = (4.6 - 2.4 * k / (strings - 1)) * (1.35 if strings == 4 else 1)
        parts.append(f'<line x1="{nut - 120 - 240 * k / max(strings - 1, 1):.1f}" y1="{y:.1f}" x2="{last + STRING_ENDS[name]}" '
                     f'y2="{y:.1f}" '
                     f'stroke="#e4d9b8" stroke-width="{thickness:.2f}"/>')
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, neck in NECKS.items():
        (out / f"{name}.svg").write_text(drawing(name, neck))


if __name__ == "__main__":
    main()
