"""Finds a control in the list of what the player's main window shows (its texts, its controls' hover texts
and its marked places, each with its rectangle in the window's pixels and whether a layer above covers it) and
prints where it stands on the screen.

    widgets.py LIST WINDOW_X WINDOW_Y TEXT [NTH] [--rect]

One that nothing covers comes before one under a window, a text that is the whole of what is wanted before
one that only holds it, and a painted text before a hover text; NTH counts among them from 0. It prints the centre "X Y", or with --rect "X Y W H", and fails
when there is no such control.
"""
import sys


def main():
    args = [a for a in sys.argv[1:] if a != "--rect"]
    as_rect = "--rect" in sys.argv
    path, x0, y0, wanted = args[0], int(args[1]), int(args[2]), args[3]
    nth = int(args[4]) if len(args) > 4 else 0
    entries = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            fields = line.rstrip("\n").split("\t", 6)
            if len(fields) == 7 and fields[0] in ("text", "tooltip", "mark"):
                entries.append(fields)
            elif entries:  # a text of several lines goes on
                entries[-1][6] += " " + line.rstrip("\n")
    found = []
    for order, (kind, left, top, right, bottom, under, text) in enumerate(entries):
        if wanted not in text:
            continue
        rank = (4 if under == "1" else 0) + (0 if text == wanted else 2) + (1 if kind == "tooltip" else 0)
        left, top, right, bottom = (float(v) for v in (left, top, right, bottom))
        found.append((rank, order, [left, top, right - left, bottom - top]))
    found.sort()
    if nth >= len(found):
        sys.exit(f'"{wanted}" ({nth}) is not among the {len(found)} controls that hold it')
    x, y, w, h = found[nth][2]
    if as_rect:
        print(round(x0 + x), round(y0 + y), round(w), round(h))
    else:
        print(round(x0 + x + w / 2), round(y0 + y + h / 2))


main()
