"""Walks every window and menu of a player in show mode and clicks every control that it lists, while a long song
plays, and after each click finds the show as it was: the song heard on both sides, the same song current, the
output's ports the same, and the sound's settings, the song's cut and the medley's trim unchanged in config.json.

    show_sweep.py --player PLAYER --song SONG --uid UID --data FOLDER [--queue CODE] [--seed SEED] [--controls N]
                  [--keep-going] [--report FILE] [--part SHARE/RUNS] [--window STEP... [--slice SHARE/RUNS]]
                  [--leave TEXT...]

A window is reached by a path of steps from the stage: keys, a right click on the stage, clicks on listed
controls. Every control of a window (what its list shows that the window it came from did not) is clicked from
that window afresh; what a click opens is walked in turn, once, however many ways lead to it. Between clicks
the player is put back (Escape, the close buttons), or started again where that does not bring it back, with
its settings as they were. With --controls only that many controls are clicked, the windows and controls taken
in an order that SEED shuffles, so that a failure of a sample repeats with its seed. It ends at the first
control that disturbs the show, unless --keep-going: then it says each and goes on. The count of windows and of
controls clicked, and what was passed over, go to the report. --part walks one share of the ways in from the
stage, for runs side by side; --window walks the one window that its steps lead to ("menu", "key:KEY" or the
text of a control, "TEXT#N" for the Nth of that text from 0, from the stage), as a failure told the way to it,
and fails when it cannot open it; --slice clicks only its share of that window's own controls (each control's
share is fixed by its text, so that runs side by side that take the other shares click the rest) and walks in
full what they open. --leave TEXT... clicks no control of those texts, and passes over a way in "key:KEY", for a
run beside one that walks what they open. A mix newly stored for the song that plays is a change of the settings
too.
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import time
import zlib

LIST = os.environ["ZOV_SCREEN_LIST"]
HOME = os.environ["HOME"]
LOCKED = "โหมดแสดงเปิดอยู่"  # the lock's toast, in both players

# What show mode leaves open to the host, with the reason; none of them is clicked. Each row gives the words that
# the control shows and the hover text or words that name it anywhere, each matched whole against a control's
# text, its hover text or the texts that it holds. The song's transport is known by its words only where they
# are shown, as the menu's entries and the lite player's buttons show them, or by the key in a hover text, as the
# bar has it: the music and video players' buttons carry the same words as hover texts, and play other music, so
# they are clicked.
LEFT_TO_THE_HOST = [
    (r"พัก|เล่น", r"พัก \(F6\)|เล่น \(F5\)", "play and pause (F5, F6) are the host's"),
    (r"หยุด|หยุด \(กลับไปต้นเพลง\)", r"หยุดและกลับไปต้นเพลง \(F7\)", "stop (F7) is the host's"),
    (r"เพลงถัดไป(: .+| \(คิวว่าง\))?", r"เพลงถัดไปในคิว \(End\)", "End and the bar's next go on to the queued song"),
    (r"เริ่มเพลงนี้ใหม่", None, "Home starts the song again"),
    (None, r"ลองฟังจากจุดเริ่ม", "the cut window's try from the start does what Home does"),
    (None, r"ปลดล็อก|ปิดโหมดแสดง.*|โหมดแสดง: เปิดอยู่.*|เปิดโหมดแสดง.*", "it ends show mode, which is what it is for"),
    (r"F5 F6|F7|F8|F9|End|Alt End|Home", None, "a menu entry's key that show mode leaves to the host"),
    (None, r"ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น|จำการตั้งมิกเซอร์ คีย์ และความเร็วไว้กับเพลงนี้เท่านั้น .*",
     "it keeps the mix that plays with the song, and the host's mixing after it, which show mode leaves open"),
]
# The bar's mute and volume are the stage's alone, so that a strip's mute, whose hover text is the same word, is
# clicked.
OPEN_ON_THE_STAGE = [
    (r"ปิดเสียง|เปิดเสียง", "the bar's mute"),
    (r"ระดับเสียงดนตรี|VOL", "the bar's and the stage box's volume"),
]
# Keys tried from the stage, each a control of its own: the function keys and the shortcuts that open a window.
KEYS = ["F1", "F2", "F3", "F4", "F10", "F11", "F12", "ctrl+p", "ctrl+k", "ctrl+comma", "ctrl+f", "ctrl+e",
        "ctrl+r", "ctrl+c", "ctrl+g", "ctrl+l", "ctrl+b", "ctrl+Up", "Up", "ctrl+shift+m", "alt+BackSpace"]
# The keys that show mode leaves to the host: play, pause, stop, seek, Home, End, key and tempo.
KEYS_OPEN = {
    "F5": "play", "F6": "pause", "F7": "stop", "F8": "a bar back", "F9": "a bar on", "Home": "the song again",
    "End": "the queued song", "alt+End": "the end of the show after this song", "Insert": "the key up",
    "Delete": "the key down", "Prior": "faster", "Next": "slower", "ctrl+Left": "a seek back",
    "ctrl+Right": "a seek on", "ctrl+BackSpace": "hanging notes cut", "shift+Up": "louder", "shift+Down": "softer",
    "ctrl+shift+p": "show mode itself",
}
# The main menu's submenus, each a way in of its own, so that runs side by side share them out: the menu's own walk
# leaves them. A player whose menu has no such entry passes over it.
SUBMENUS = ["เพลงและคิว", "คอร์ดและโน้ตเครื่องดนตรี", "เสียงและมิกเซอร์", "เนื้อร้องและหน้าจอ"]
SOUND_KEYS = ["device", "sample_rate", "click_route", "click_device", "out_split", "out_mono", "out_channels",
              "asio", "midi_out"]
# The settings that move the end of the song that plays: the long song's drums go on to its end, so that the trim
# would end it only then, and it is found here.
END_KEYS = ["medley_trim"]


def run(*args, timeout=30, check=False):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=timeout, check=check).stdout
    except subprocess.TimeoutExpired:
        return ""


class Entry:
    def __init__(self, fields):
        self.kind = fields[0]
        self.left, self.top, self.right, self.bottom = (float(v) for v in fields[1:5])
        self.covered = fields[5] == "1"
        self.text = fields[6]

    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def holds(self, x, y):
        return self.left <= x <= self.right and self.top <= y <= self.bottom

    def key(self):
        """What stays of it while the clock and the meters change: its kind and its text without digits."""
        return self.kind, re.sub(r"[0-9]+", "#", self.text)


def read_list():
    entries = []
    try:
        with open(LIST, encoding="utf-8") as listing:
            for line in listing:
                fields = line.rstrip("\n").split("\t", 6)
                if len(fields) == 7 and fields[0] in ("text", "tooltip", "mark"):
                    entries.append(Entry(fields))
                elif entries:
                    entries[-1].text += " " + line.rstrip("\n")
    except FileNotFoundError:
        pass
    return entries


def controls_of(entries):
    """What can be clicked: each hover text's control, and each text that lies in none, uncovered, not blank."""
    tips = [e for e in entries if e.kind == "tooltip" and not e.covered]
    found = list(tips)
    texts = set()  # a text shown many times, as the lyrics are, is one
    for entry in entries:
        if entry.kind != "text" or entry.covered or not entry.text.strip() or LOCKED in entry.text:
            continue
        x, y = entry.centre()
        if not any(tip.holds(x, y) for tip in tips) and entry.key() not in texts:
            texts.add(entry.key())
            found.append(entry)
    return found


def resembles(signature, keys):
    """Whether a window shows again: most of what it added is listed, since a toast or a clock may come and go."""
    return len(signature & keys) * 10 >= len(signature) * 6


def bare(text):
    """A text without the icons before it (the icon font's own code points) and the spaces around it."""
    return re.sub("[\ue000-\uf8ff]", "", text).strip()


def in_thai(entries):
    """Whether most hover texts are Thai, as the player's are unless its language was changed."""
    tips = [e.text for e in entries if e.kind == "tooltip"]
    thai = [t for t in tips if re.search("[\u0e00-\u0e7f]", t)]
    return len(thai) * 2 >= len(tips)


def closes(text):
    """Whether a control's text or hover text says that it closes its window."""
    return re.fullmatch(r"ปิด(\s*\(.*\))?|✕|ปิดหน้าต่าง.*|ปิดมิกเซอร์.*", bare(text)) is not None


def label_of(entry):
    return f"{entry.kind} \"{bare(entry.text)}\""


def left_to_the_host(near, on_stage):
    """NEAR holds a control's own entry, its hover text's and those of the texts that it holds."""
    def named(pattern, entries):
        return pattern is not None and any(re.fullmatch(pattern, bare(e.text)) for e in entries)
    shown = [e for e in near if e.kind == "text"]
    for words, anywhere, why in LEFT_TO_THE_HOST:
        if named(words, shown) or named(anywhere, near):
            return why
    for anywhere, why in OPEN_ON_THE_STAGE if on_stage else []:
        if named(anywhere, near):
            return why
    return None


class Player:
    def __init__(self, options):
        self.options = options
        self.pid = None
        self.window = None
        with open(os.path.join(options.data, "config.json"), encoding="utf-8") as kept:
            self.settings = kept.read()
        self.base = None
        self.ports = None
        self.starts = 0

    def start(self):
        self.stop()
        with open(os.path.join(self.options.data, "config.json"), "w", encoding="utf-8") as settings:
            settings.write(self.settings)
        for own in ("session.json",):
            try:
                os.remove(os.path.join(self.options.data, own))
            except FileNotFoundError:
                pass
        try:
            os.remove(LIST)
        except FileNotFoundError:
            pass
        self.pid = subprocess.Popen([self.options.player, self.options.song]).pid
        self.starts += 1
        self.await_("the player's window", self.find_window)
        self.await_("the song heard", lambda: self.heard() is None)
        time.sleep(1)
        self.key("ctrl+shift+p")
        # The full player's banner, or the lite player's notice.
        self.await_("show mode", lambda: any("โหมดแสดง" in e.text for e in read_list()))
        if self.options.queue:
            # On a loaded machine the code may be taken late, or in part: the bar is watched until it holds a
            # queued song, and the code is typed again where it did not come. A sweep without it would not see
            # a control that goes on to the queued song.
            for _ in range(3):
                self.type_keys(self.options.queue)
                self.key("Return")
                if self.await_("the song queued", self.queued, seconds=20, fail=False):
                    break
                self.escape()
            else:
                raise Failure(f"the song {self.options.queue} could not be queued")
        self.escape()
        self.ports = self.output_ports()
        # The stage is read once it is still (the search box closed, the start's notices shown), since each click
        # after is judged against it: a window is taken as closed only when the stage's controls are back.
        self.await_("the stage at rest", self.at_rest)
        self.base = read_list()

    @staticmethod
    def queued():
        """Whether the bar holds a queued song and the search box is closed."""
        shown = read_list()
        return bool(shown) and not any(bare(e.text) == "คิวว่าง" or e.text == "ปิดช่องค้นหา (Esc)" for e in shown)

    def at_rest(self):
        before = {e.key() for e in controls_of(read_list()) if e.kind == "tooltip"}
        time.sleep(1)
        return before == {e.key() for e in controls_of(read_list()) if e.kind == "tooltip"}

    def stop(self):
        if not self.pid:
            return
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.kill(self.pid, signal.SIGCONT)
        except ProcessLookupError:
            pass
        deadline = time.time() + 15
        while time.time() < deadline:
            try:
                if os.waitpid(self.pid, os.WNOHANG)[0]:
                    break
            except ChildProcessError:
                break
            time.sleep(0.1)
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        self.pid = None

    def await_(self, what, ready, seconds=120, fail=True):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if ready():
                return True
            time.sleep(0.2)
        if fail:
            raise Failure(f"waited {seconds} s in vain for {what}")
        return False

    def find_window(self):
        found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid), "--name", "^ZOVELTA KARAOKE").split()
        self.window = found[0] if found else None
        return self.window is not None

    def inside(self):
        said = run("xwininfo", "-id", self.window)
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", said)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", said)
        return (int(x.group(1)), int(y.group(1))) if x and y else (0, 0)

    def front(self):
        if not self.find_window():
            raise Failure("the player's window went away")
        if run("xdotool", "getactivewindow").strip() != self.window:
            run("xdotool", "windowactivate", "--sync", self.window, timeout=20)

    def key(self, name):
        self.front()
        run("xdotool", "key", name)

    def type_keys(self, text):
        self.front()
        run("xdotool", "type", text)

    def escape(self):
        for _ in range(2):
            self.key("Escape")
            time.sleep(0.3)

    def click(self, entry, button=1):
        x0, y0 = self.inside()
        x, y = entry.centre()
        self.front()
        run("xdotool", "mousemove", str(round(x0 + x)), str(round(y0 + y)))
        time.sleep(0.35)  # a control takes a click once a frame has seen the pointer over it
        run("xdotool", "click", str(button))

    def drag(self, entry):
        x0, y0 = self.inside()
        x, y = entry.centre()
        self.front()
        run("xdotool", "mousemove", str(round(x0 + x)), str(round(y0 + y)), "mousedown", "1")
        for step in range(1, 7):
            time.sleep(0.05)
            run("xdotool", "mousemove", str(round(x0 + x + 10 * step)), str(round(y0 + y)))
        run("xdotool", "mouseup", "1")

    def type_into(self, entry, value):
        self.click(entry)
        time.sleep(0.1)
        run("xdotool", "click", "1")  # the second of a double click opens the field for typing
        time.sleep(0.3)
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", value)
        run("xdotool", "key", "Return")

    def right_click_stage(self):
        """The stage's menu, opened on a part of the stage that the bar and the corner boxes leave free."""
        stage = next((e for e in read_list() if e.kind == "mark" and e.text == "stage"), None)
        x0, y0 = self.inside()
        if stage:
            x = stage.left + (stage.right - stage.left) * 0.3
            y = stage.top + (stage.bottom - stage.top) * 0.45
        else:  # a page of the lite player's lies over it: the page's own menu, if it has one
            said = run("xdotool", "getwindowgeometry", "--shell", self.window)
            width = int(re.search(r"WIDTH=(\d+)", said).group(1))
            height = int(re.search(r"HEIGHT=(\d+)", said).group(1))
            x, y = width * 0.3, height * 0.45
        self.front()
        run("xdotool", "mousemove", str(round(x0 + x)), str(round(y0 + y)))
        time.sleep(0.3)
        run("xdotool", "click", "3")

    def output_ports(self):
        """The player's ports that play into the first two outputs, from one look at the sound server."""
        ports, output = [None, None], None
        for line in run("jack_lsp", "-c", timeout=10).splitlines():
            if not line.startswith((" ", "\t")):
                output = {"system:playback_1": 0, "system:playback_2": 1}.get(line.strip())
            elif output is not None and ports[output] is None:
                ports[output] = line.strip()
        return ports

    def heard(self):
        """None when a second of both outputs holds music, else what was heard."""
        ports = self.output_ports()
        if None in ports:
            return f"nothing plays into the outputs ({ports})"
        take = os.path.join(HOME, "heard.wav")
        run("jack_rec", "-f", take, "-d", "1", *ports, timeout=15)
        said = subprocess.run(["ffmpeg", "-i", take, "-af", "astats=measure_overall=none:measure_perchannel=Peak_level",
                               "-f", "null", "-"], capture_output=True, text=True).stderr
        levels = [float(v) if v not in ("-inf", "inf") else -999 for v in
                  re.findall(r"Peak level dB: (-?[0-9.]+|-inf)", said)]
        if len(levels) != 2:
            return f"the take of {ports} could not be measured"
        quiet = [f"the {side} side at {level:.1f} dB" for side, level in zip(("left", "right"), levels) if level < -40]
        return ", ".join(quiet) or None

    def session(self):
        try:
            with open(os.path.join(self.options.data, "session.json"), encoding="utf-8") as show:
                return json.load(show)
        except (OSError, ValueError):
            return None

    def settings_now(self):
        try:
            with open(os.path.join(self.options.data, "config.json"), encoding="utf-8") as kept:
                return json.load(kept)
        except (OSError, ValueError):
            return {}


class Failure(Exception):
    pass


class Sweep:
    def __init__(self, options):
        self.options = options
        self.player = Player(options)
        self.random = random.Random(options.seed)
        self.seen = set()  # the windows walked, each by what its list adds
        self.windows = 0
        self.clicked = 0
        self.passed_over = {}
        self.findings = []
        self.unreached = []
        # What was done since the settings were last known to be as they were. The player writes them every
        # 30 s and as it closes, so a change is found late, and then looked for among these one at a time.
        self.suspects = []
        self.trying = False
        self.opener = None  # the key that opened the window being walked
        self.way_in = []  # and the steps that led to it

    def say(self, text):
        print(text, flush=True)

    # How the show is disturbed now, or None: the song heard on both sides, from the same ports, and the same
    # song current.
    def heard_wrong(self):
        player = self.player
        problems = []
        heard = None
        for _ in range(3):
            heard = player.heard()
            if heard is None:
                break
            time.sleep(0.5)
        if heard:
            problems.append(f"not heard on both sides: {heard}")
        ports = player.output_ports()
        if ports != player.ports and None not in ports:
            problems.append(f"the output was opened again: {player.ports} became {ports}")
            player.ports = ports
        show = player.session()
        if show is not None:
            uid = (show.get("song") or {}).get("uid")
            if uid != self.options.uid:
                problems.append(f"another song is current: {uid}")
        return "; ".join(problems) or None

    # How the settings on the disk differ from the start's in where the sound goes and when the song ends.
    def stored_wrong(self):
        now = self.player.settings_now()
        problems = []
        for key in SOUND_KEYS + END_KEYS:
            if now.get(key) != self.base_settings.get(key):
                problems.append(f"config.json's {key} became {json.dumps(now.get(key))} from "
                                f"{json.dumps(self.base_settings.get(key))}")
        if self.cut_of(now) != self.cut_of(self.base_settings):
            problems.append(f"the song's cut became {json.dumps(self.cut_of(now))}")
        mixes = {m.get("uid"): m for m in now.get("song_mixes", [])}
        for mix in self.base_settings.get("song_mixes", []):
            if mixes.get(mix.get("uid")) != mix:
                problems.append(f"the song mix of {mix.get('uid')} changed")
        # A mix stored for the song that plays comes back whenever it starts, so a new one is a change too.
        stored = {m.get("uid") for m in self.base_settings.get("song_mixes", [])}
        if self.options.uid in mixes and self.options.uid not in stored:
            problems.append(f"a song mix of {self.options.uid} was stored")
        return "; ".join(problems) or None

    def cut_of(self, settings):
        return [c for c in settings.get("song_cuts", []) if c.get("uid") == self.options.uid]

    def found(self, what, problem):
        finding = f"{what}: {problem}"
        self.findings.append(finding)
        self.say(f"FOUND: {finding}")
        if not self.options.keep_going:
            raise Failure(finding)

    @staticmethod
    def describe(path):
        return " › ".join(step[1] if step[0] in ("key", "find") else "the stage's menu" if step[0] == "menu"
                          else bare(step[2]) for step in path) or "the stage"

    # Starts the player afresh, its settings as they were. What it wrote as it closed is looked at first.
    def start_again(self):
        self.player.stop()
        if not self.trying:
            self.check_stored()
        self.player.start()
        self.suspects = []
        problem = self.heard_wrong()
        if problem:
            raise Failure(f"a start again does not give the show back: {problem}")

    # A change of the stored settings found: which of what was done since did it, each tried alone on a fresh
    # start and seen in what the player writes as it closes.
    def check_stored(self):
        problem = self.stored_wrong()
        if not problem or not self.suspects:
            return
        suspects, self.suspects = self.suspects, []
        self.trying = True
        self.say(f"  the settings changed ({problem}); {len(suspects)} controls are tried again one at a time")
        for path, step in suspects:
            self.say(f"    {self.describe([step])} in {self.describe(path)}, alone")
            self.player.start()
            if not self.open(path, None, fresh=True):
                continue
            self.act(step)
            time.sleep(1)
            self.player.stop()
            problem = self.stored_wrong()
            if problem:
                self.found(f"{self.describe([step])} in {self.describe(path)}", problem)
        self.trying = False
        self.player.start()

    # Puts the player back on the stage: Escape, then each close button that the stage does not show. It is
    # started again when that does not bring the stage's controls back.
    def back_to_stage(self):
        player = self.player
        player.escape()
        for _ in range(6):
            base = {e.key() for e in player.base}
            closers = [e for e in controls_of(read_list()) if e.key() not in base and closes(e.text)]
            if not closers:
                break
            player.click(closers[0])
            time.sleep(0.4)
        if not self.at_stage() and self.opener:
            # A window that a key opens, the same key closes.
            player.key(self.opener)
            time.sleep(0.6)
        elif not self.at_stage() and self.way_in:
            # A window that its button opens and closes (the bar's tools), whose close button has no words to
            # be found by: its way in, taken again, closes it.
            for step in self.way_in:
                if not self.act(step, plain=True):
                    break
                time.sleep(0.8)
                if self.at_stage():
                    break
            if not self.at_stage():
                player.escape()  # what the steps opened on the way
        if not self.at_stage():
            self.say("  (the player is started again: the stage did not come back)")
            self.start_again()

    def at_stage(self):
        wanted = self.tooltips(self.player.base)
        now = self.tooltips(read_list())
        return wanted <= now and len(now - wanted) <= 1

    @staticmethod
    def tooltips(entries):
        return {e.key() for e in controls_of(entries) if e.kind == "tooltip"}

    # One step: a key, the stage's menu, or a click on a listed control, which for a field is a drag and typing
    # too. False when its control is not listed.
    def act(self, step, plain=False):
        player = self.player
        if step[0] == "key":
            player.key(step[1])
        elif step[0] == "menu":
            player.right_click_stage()
        elif step[0] == "find":
            # "TEXT#N" is the Nth (from 0, in the list's order) of the controls of that text: one strip's or slot's
            # among many alike, which a failure's way names by its text alone.
            text, nth = re.fullmatch(r"(.*?)(?:#(\d+))?", step[1]).groups()
            same = [e for e in read_list() if e.kind != "mark" and not e.covered and bare(e.text) == text]
            entry = same[int(nth or 0)] if int(nth or 0) < len(same) else None
            if entry is None:
                return False
            player.click(entry)
        else:
            _, key, _, nth, near = step
            entry = self.find(key, nth)
            if entry is None:
                return False
            if plain:
                # On the way to a window: the click that opened it, and the other button where that opened it.
                player.click(entry)
                if "คลิกขวา" in " ".join(near):
                    time.sleep(0.3)
                    player.click(entry, button=3)
            else:
                self.press(entry, near)
        return True

    def follow(self, path):
        for step in path:
            if not self.act(step, plain=True):
                return None
            time.sleep(0.8)  # a submenu opens on a rested pointer, and a window slides into place
        return read_list()

    def find(self, key, nth, entries=None):
        same = [e for e in controls_of(entries if entries is not None else read_list()) if e.key() == key]
        return same[nth] if nth < len(same) else None

    # Opens the window at the end of a path, on the stage or from a fresh start; None when it will not show.
    def open(self, path, signature, fresh=False):
        for attempt in range(3):
            if not fresh:
                self.back_to_stage()
            fresh = False
            self.opener = path[0][1] if path and path[0][0] == "key" else None
            self.way_in = path
            listed = self.follow(path)
            if listed is not None and (signature is None or resembles(signature, {e.key() for e in listed})):
                return listed
            if attempt == 1:
                self.start_again()
        return None

    def walk(self):
        self.player.start()
        self.base_settings = self.player.settings_now()
        still = self.heard_wrong() or self.stored_wrong()
        if still:
            raise Failure(f"the show is not as it should be before any click: {still}")
        for key, what in KEYS_OPEN.items():
            self.passed_over[f"the key {key}"] = f"{what}: show mode leaves it to the host"
        # The stage's own controls, its menu and its submenus, and every key: each leads to a window of its own or
        # to nothing.
        waiting = [([], set(), None), ([("menu",)], set(), None)]
        waiting += [([("menu",), ("find", entry)], set(), None) for entry in SUBMENUS]
        waiting += [([("key", k)], set(), None) for k in KEYS if f"key:{k}" not in (self.options.leave or [])]
        if self.options.window:
            # One window alone, as a failure told the way to it: "menu", "key:KEY" or the text of a control.
            steps = [("menu",) if step == "menu" else ("key", step[4:]) if step.startswith("key:") else ("find", step)
                     for step in self.options.window]
            waiting = [(steps, set(), None)]
        if self.options.part:
            # One of several runs side by side: its share of the ways in from the stage.
            share, runs = (int(n) for n in self.options.part.split("/"))
            waiting = waiting[share - 1::runs]
        self.random.shuffle(waiting)
        while waiting and not self.spent():
            path, parent, signature = waiting.pop(0)
            self.walk_window(path, parent, signature, waiting)
        self.player.stop()
        self.check_stored()
        self.player.stop()

    def spent(self):
        return self.options.controls is not None and self.clicked >= self.options.controls

    # After a step: how the show is heard, then, at times, the settings as the player writes them on closing.
    def after(self, path, step):
        self.clicked += 1
        self.suspects.append((path, step))
        problem = self.heard_wrong()
        if problem:
            # What it changed in the settings, the player writes as it closes; it is told with the rest.
            self.player.stop()
            stored = self.stored_wrong()
            self.found(f"{self.describe([step])} in {self.describe(path)}", f"{problem}; {stored}" if stored else problem)
            self.suspects = []
            self.start_again()
            return False
        if len(self.suspects) >= 20 or self.stored_wrong():
            self.start_again()
            return False
        return True

    def walk_window(self, path, parent, signature, waiting):
        if signature is None:
            # A key or the menu: pressed from the stage, it is a control in its own right.
            self.back_to_stage()
            self.opener = path[0][1] if path and path[0][0] == "key" else None
            self.way_in = path
            # A window reached by several steps (--window) is what its last step added to the one before, which
            # is tried again from a fresh start when its way fails once.
            before = (self.follow(path[:-1]) or self.open(path[:-1], None)) if len(path) > 1 else read_list()
            if before is None:
                self.unreached.append(self.describe(path))
                self.not_reached(path)
                return
            listed = self.follow(path[-1:])
            if listed is None and path[-1][0] == "find" and not self.options.window:
                self.say(f"  {self.describe(path)}: not in this player's menu")
                return
            if path:
                self.say(f"  {self.describe(path)}")
                if not self.after(path[:-1], path[-1]):
                    listed = self.open(path, None)
            if listed is None:
                self.not_reached(path)
                return
            parent = {e.key() for e in before} if path else set()
            signature = {e.key() for e in controls_of(listed)} - parent
        else:
            listed = self.open(path, signature)
            if listed is None:
                self.unreached.append(self.describe(path))
                self.say(f"  could not open {self.describe(path)} again")
                return
        # The stage's own controls, shown in their places through a window (the bar's button whose hover text
        # went while its popup was open, say), are the stage's, walked from there.
        stage = {(e.key(), e.left, e.top, e.right, e.bottom) for e in controls_of(self.player.base)}
        mine = [e for e in controls_of(listed) if e.key() not in parent
                and not (path and (e.key(), e.left, e.top, e.right, e.bottom) in stage)]
        if path and not mine:
            return
        name = frozenset(signature)
        if name in self.seen:
            return
        self.seen.add(name)
        self.windows += 1
        self.say(f"window {self.windows}: {self.describe(path)}, {len(mine)} controls")
        order = list(range(len(mine)))
        if self.options.slice and self.windows == 1:
            share, runs = (int(n) for n in self.options.slice.split("/"))
            order = [i for i in order if self.share_of(mine, i, runs) == share - 1]
            self.say(f"  its share {share} of {runs}: {len(order)} controls")
        self.random.shuffle(order)
        here = {e.key() for e in listed}
        lost = 0  # the window's controls in a row for which it would not show again
        for place, index in enumerate(order):
            if self.spent():
                return
            entry = mine[index]
            key = entry.key()
            nth = [e.key() for e in mine[:index]].count(key)
            # What it is called: its own text, the hover text of the control that holds it, and the texts that
            # a hover text's control holds; what the window before shows under this one (the banner's hover text
            # under a menu entry, say) names none of its controls, while its own, under a notice for a moment, do.
            shown = [e for e in listed if not e.covered or e.key() not in parent]
            named = [entry] + [e for e in shown if e.kind == "tooltip" and e.holds(*entry.centre())]
            if entry.kind == "tooltip":
                named += [e for e in shown if e.kind == "text" and entry.holds(*e.centre())]
            near = [e.text for e in named]
            why = left_to_the_host(named, not path)
            if why:
                self.passed_over[label_of(entry)] = why
                continue
            leave = (self.options.leave or []) + (SUBMENUS if path == [("menu",)] else [])
            if any(bare(e.text) in leave for e in named):
                continue  # a way in of its own, or another run's
            now = read_list()
            # The stage shows through most windows, so that it is put back before each of its own controls
            # once a window shows over it (three hover texts more; a switch that now says the other thing is
            # one): what a click opens is what it adds to the stage alone.
            if (self.find(key, nth, now) is None or not resembles(signature, {e.key() for e in now})
                    or not path and len(self.tooltips(now) - self.tooltips(self.player.base)) >= 3):
                listed_again = self.open(path, signature)
                if listed_again is None or self.find(key, nth, listed_again) is None:
                    self.unreached.append(f"{label_of(entry)} in {self.describe(path)}")
                    lost = lost + 1 if listed_again is None else 0
                    if lost == 2:
                        # Each try costs a start of the player: a window that did not show again for two of its
                        # controls, a fresh start between, is left with the rest of them.
                        rest = [mine[i] for i in order[place + 1:]]
                        self.unreached += [f"{label_of(e)} in {self.describe(path)}" for e in rest]
                        self.say(f"  could not open {self.describe(path)} again: {len(rest) + 2} of its controls "
                                 "are not reached")
                        return
                    continue
            lost = 0
            self.say(f"  {label_of(entry)}")
            step = ("click", key, entry.text, nth, near)
            self.act(step)
            time.sleep(0.6)
            if not self.after(path, step):
                continue
            after = read_list()
            if not in_thai(after):
                # The language picker: the sweep knows the controls by their Thai, so the player is started again
                # in it, and nothing that shows in another language is walked.
                self.start_again()
                continue
            appeared = {e.key() for e in controls_of(after)} - here
            # What the stage shows again as a window closes is not a window either.
            appeared = {k for k in appeared - {e.key() for e in self.player.base} if LOCKED not in k[1]}
            # A notice, or a switch that now says the other thing, is no window: a window adds three at least.
            if len(appeared) >= 3 and frozenset(appeared) not in self.seen:
                waiting.append((path + [step], here, appeared))

    def not_reached(self, path):
        """A run of one window that cannot open it has clicked none of its controls, which is no pass."""
        if self.options.window:
            raise Failure(f"{self.describe(path)} could not be opened")

    @staticmethod
    def share_of(mine, index, runs):
        """Which of RUNS shares a window's control falls in, by its text and its place among those of that text,
        the same in every run however the list is ordered or what comes and goes around it."""
        kind, text = mine[index].key()
        nth = [e.key() for e in mine[:index]].count((kind, text))
        return zlib.crc32(f"{kind}\t{text}\t{nth}".encode()) % runs

    def press(self, target, near):
        """A click; a field that is dragged or typed into is dragged too, and typed four seconds past where the
        song is, since such a field is often a time in the song; and a control that has a menu of its own is
        clicked with the other button too, which opens it."""
        player = self.player
        player.click(target)
        hover = " ".join(near)
        if "ลาก" in hover or "พิมพ์" in hover:
            time.sleep(0.3)
            player.drag(target)
            if "พิมพ์" in hover:
                time.sleep(0.3)
                player.type_into(target, f"{self.song_place() + 4:.1f}")
                # A time in the song that ends it ends it by then, so that the check after sees it.
                time.sleep(6)
        if "คลิกขวา" in hover:
            time.sleep(0.3)
            player.click(target, button=3)

    @staticmethod
    def song_place():
        """Where the song is, in seconds, as the bar's clock shows it."""
        for entry in read_list():
            clock = re.fullmatch(r"(\d+):(\d\d)", entry.text.strip())
            if entry.kind == "text" and clock:
                return int(clock.group(1)) * 60 + int(clock.group(2))
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", required=True)
    parser.add_argument("--song", required=True)
    parser.add_argument("--uid", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--queue", default="")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--controls", type=int, default=None)
    parser.add_argument("--keep-going", action="store_true")
    parser.add_argument("--report", default=None)
    parser.add_argument("--part", default=None)
    parser.add_argument("--window", nargs="+", default=None)
    parser.add_argument("--leave", nargs="+", default=None)
    parser.add_argument("--slice", default=None)
    options = parser.parse_args()
    if options.seed is None:
        options.seed = random.SystemRandom().randrange(1, 1 << 31)
    print(f"the sweep's seed: {options.seed}", flush=True)

    def stopped(signal_number, _):
        raise Failure(f"stopped by signal {signal_number} before the end")

    # A sweep cut short still says how far it came.
    signal.signal(signal.SIGTERM, stopped)
    sweep = Sweep(options)
    failure = None
    try:
        sweep.walk()
    except Failure as error:
        failure = str(error)
    finally:
        sweep.player.stop()
    lines = [f"seed {options.seed}: {sweep.windows} windows and menus, {sweep.clicked} controls clicked, "
             f"{sweep.player.starts} starts of the player"]
    lines += [f"passed over: {what}: {why}" for what, why in sorted(sweep.passed_over.items())]
    lines += [f"not reached again: {what}" for what in sweep.unreached]
    lines += [f"found: {what}" for what in sweep.findings]
    report = "\n".join(lines)
    print(report, flush=True)
    if options.report:
        with open(options.report, "w", encoding="utf-8") as kept:
            kept.write(report + "\n")
    if failure or sweep.findings:
        print(f"FAILED: {failure or sweep.findings[0]}", file=sys.stderr)
        sys.exit(1)


main()
