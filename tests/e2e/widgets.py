"""Reads the list of what the player's main window shows (its texts, its controls' hover texts and its marked
places, each with its rectangle in the window's pixels and whether a layer above covers it) and says where a
control stands on the screen.

    widgets.py LIST WINDOW_X WINDOW_Y TEXT [NTH] [--kind KIND] [--in MARK:TEXT] [--rect | --lines]

Only lines of KIND ("text", "tooltip" or "mark") count when it is given, and with --in only those whose centre
lies within the place marked MARK that holds the centre of TEXT (found as below), such as a button within the
mixer's strip of one instrument. One that nothing covers comes before one under a window, a text that is the
whole of what is wanted before one that only holds it, and a painted text before a hover text; NTH counts among
them from 0. It prints the centre "X Y", or with --rect "X Y W H", and fails when there is no such control.
With --lines it prints every line that holds TEXT, as listed and in the list's order, and fails when none does.
"""
import sys

KINDS = ("text", "tooltip", "mark")


def read(path):
    """The list's lines as [kind, left, top, right, bottom, covered, text]; a text of several lines is one."""
    entries = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            fields = line.rstrip("\n").split("\t", 6)
            if len(fields) == 7 and fields[0] in KINDS:
                entries.append(fields)
            elif entries:
                entries[-1][6] += " " + line.rstrip("\n")
    return entries


def rect_of(entry):
    left, top, right, bottom = (float(v) for v in entry[1:5])
    return left, top, right, bottom


def centre_of(entry):
    left, top, right, bottom = rect_of(entry)
    return (left + right) / 2, (top + bottom) / 2


def ranked(entries, wanted, kind=None):
    """The entries that hold WANTED, best first."""
    found = []
    for order, entry in enumerate(entries):
        if wanted not in entry[6] or (kind and entry[0] != kind):
            continue
        rank = (4 if entry[5] == "1" else 0) + (0 if entry[6] == wanted else 2) + (1 if entry[0] == "tooltip" else 0)
        found.append((rank, order, entry))
    found.sort(key=lambda item: item[:2])
    return [entry for _, _, entry in found]


def within(entries, place):
    """The place marked MARK that holds the centre of what holds TEXT, as "MARK:TEXT"."""
    mark, _, text = place.partition(":")
    holders = [entry for entry in ranked(entries, text) if entry[0] != "mark"]
    for holder in holders:
        x, y = centre_of(holder)
        for entry in entries:
            left, top, right, bottom = rect_of(entry)
            if entry[0] == "mark" and entry[6] == mark and left <= x <= right and top <= y <= bottom:
                return left, top, right, bottom
    sys.exit(f'no place marked "{mark}" holds "{text}"' if holders else f'nothing holds "{text}"')


def main():
    args, options = [], {}
    argv = sys.argv[1:]
    while argv:
        arg = argv.pop(0)
        if arg in ("--kind", "--in"):
            options[arg] = argv.pop(0)
        elif arg in ("--rect", "--lines"):
            options[arg] = True
        else:
            args.append(arg)
    path, x0, y0, wanted = args[0], int(args[1]), int(args[2]), args[3]
    nth = int(args[4]) if len(args) > 4 else 0
    entries = read(path)
    if "--lines" in options:
        lines = [entry for entry in entries if wanted in entry[6] and options.get("--kind", entry[0]) == entry[0]]
        if not lines:
            sys.exit(f'nothing listed holds "{wanted}"')
        for entry in lines:
            print("\t".join(entry))
        return
    found = ranked(entries, wanted, options.get("--kind"))
    if "--in" in options:
        left, top, right, bottom = within(entries, options["--in"])
        found = [entry for entry in found
                 if left <= centre_of(entry)[0] <= right and top <= centre_of(entry)[1] <= bottom]
    if nth >= len(found):
        where = f' within {options["--in"]}' if "--in" in options else ""
        sys.exit(f'"{wanted}" ({nth}) is not among the {len(found)} controls that hold it{where}')
    left, top, right, bottom = rect_of(found[nth])
    if "--rect" in options:
        print(round(x0 + left), round(y0 + top), round(right - left), round(bottom - top))
    else:
        print(round(x0 + (left + right) / 2), round(y0 + (top + bottom) / 2))


main()
