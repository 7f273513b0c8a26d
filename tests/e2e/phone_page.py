#!/usr/bin/env python3
"""Drives the phone remote's page in a headless Chromium over WebDriver, as a phone on the room's Wi-Fi would:
phone_page.py ADDRESS SHOTS_FOLDER. It prints one line per check and exits 1 at the first that fails.
The player's own steps (its toast, its window, its badge) are checked by the script that runs this one."""

import json
import os
import socket
import subprocess
import sys
import time
import urllib.request

ADDRESS, SHOTS = sys.argv[1], sys.argv[2]
PORTRAIT, LANDSCAPE = (390, 844), (844, 390)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Browser:
    def __init__(self):
        self.port = free_port()
        self.driver = subprocess.Popen(["chromedriver", f"--port={self.port}"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        arguments = ["--headless=new", "--disable-gpu", "--hide-scrollbars", "--lang=th"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        for _ in range(100):
            try:
                self.session = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
                    "browserName": "chrome",
                    "goog:chromeOptions": {"args": arguments, "mobileEmulation": {
                        "deviceMetrics": {"width": PORTRAIT[0], "height": PORTRAIT[1], "pixelRatio": 2, "touch": True},
                        "userAgent": "Mozilla/5.0 (Linux; Android 14) Mobile"}}}}})["sessionId"]
                return
            except OSError:
                time.sleep(0.1)
        raise RuntimeError("chromedriver did not answer")

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=60) as answer:
            return json.loads(answer.read())["value"]

    def do(self, method, path, body=None):
        return self.call(method, f"/session/{self.session}{path}", body)

    def script(self, code, *arguments):
        return self.do("POST", "/execute/sync", {"script": code, "args": list(arguments)})

    def go(self, address):
        self.do("POST", "/url", {"url": address})

    def size(self, width, height):
        self.do("POST", "/goog/cdp/execute", {"cmd": "Emulation.setDeviceMetricsOverride", "params": {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}}})
        time.sleep(0.6)

    def shot(self, name):
        import base64
        with open(os.path.join(SHOTS, name), "wb") as picture:
            picture.write(base64.b64decode(self.do("GET", "/screenshot")))

    def quit(self):
        try:
            self.do("DELETE", "")
        finally:
            self.driver.kill()


def wait_for(what, test, limit=10):
    until = time.time() + limit
    while time.time() < until:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    print(f"FAILED: {what}")
    sys.exit(1)


def passed(what):
    print(f"ok: {what}", flush=True)


def state(browser):
    return browser.script("return fetch('/api/state').then(r => r.json())")


browser = Browser()
try:
    browser.go(ADDRESS)
    wait_for("the page shows the catalogue", lambda: "เพลง)" in browser.script("return $('res').textContent"))
    passed("the page opened from the address")

    browser.script("const q = $('q'); q.value = 'ZOVTEST'; q.dispatchEvent(new Event('input'));")
    rows = wait_for("typing lists the test songs",
                    lambda: browser.script("return document.querySelectorAll('#res .row').length"))
    passed(f"typing ZOVTEST lists {rows} songs")
    browser.shot("phone_search.png")
    browser.script("[...document.querySelectorAll('#res button')].find(b => b.textContent === 'จองคิว').click()")
    wait_for("the booked button reads ✓", lambda: "✓" in browser.script("return $('res').textContent"))
    wait_for("the player sings the booked song", lambda: state(browser)["loaded"])
    passed("จองคิว started the song on the player")
    browser.shot("phone_booked.png")

    browser.script("const q = $('q'); q.value = 'x</b>'; q.dispatchEvent(new Event('input'));")
    wait_for("the song with markup in its title is found",
             lambda: '<b>&"x</b>' in browser.script("return $('res').textContent"))
    wait_for("its title is text, not markup", lambda: browser.script("return $('res').querySelector('b') === null"))
    browser.shot("phone_markup.png")
    passed('a title of <b>&"x</b> reads as it stands')

    browser.script("$('nmix').click()")
    time.sleep(0.5)
    wait_for("portrait shows the rotate hint",
             lambda: browser.script("return getComputedStyle($('rot')).display") == "flex")
    browser.shot("phone_portrait_mixer.png")
    passed("portrait shows the rotate hint")

    browser.size(*LANDSCAPE)
    wait_for("landscape draws the strips", lambda: browser.script("return document.querySelectorAll('#mrow canvas').length"))
    time.sleep(0.5)
    browser.shot("phone_landscape_mixer.png")
    passed("landscape draws {} strips".format(browser.script("return document.querySelectorAll('#mrow canvas').length")))

    # The first channel's strip of the song that plays, whichever channel that is.
    channel = next(s for s in state(browser)["strips"] if s["group"] == 0)["s"]
    strip_of = lambda: next(s for s in state(browser)["strips"] if s["s"] == channel)
    before = strip_of()["gain_db"]
    browser.script("""
        const canvas = columns[arguments[0]].canvas;
        const r = canvas.getBoundingClientRect();
        const at = f => ({clientX: r.left + r.width * 0.25, clientY: r.top + r.height * f, pointerId: 1, bubbles: true});
        canvas.dispatchEvent(new PointerEvent('pointerdown', at(0.4)));
        canvas.dispatchEvent(new PointerEvent('pointermove', at(0.3)));
        canvas.dispatchEvent(new PointerEvent('pointerup', at(0.3)));""", channel)
    wait_for("dragging a channel's fader changes its strip", lambda: strip_of()["gain_db"] != before)
    passed(f"dragging channel {channel + 1}'s fader changed the player's strip to {strip_of()['gain_db']} dB")

    wait_for("the strips' pictures load", lambda: browser.script(
        "return Object.values(pictures).some(p => p.complete && p.naturalWidth)"))
    pictures = browser.script("return Object.values(pictures).filter(p => p.complete && p.naturalWidth).length")
    passed(f"the strips' pictures came from /img/ ({pictures} loaded)")

    browser.script("$('gcells').children[6].children[0].click()")
    wait_for("a style's button chooses the player's style", lambda: state(browser)["genre"]["cur"] == 6)
    wait_for("the status line names the style", lambda: "หมอลำ" in browser.script("return $('gstat').textContent"))
    browser.shot("phone_genre.png")
    passed("the style's button chose style 6 on the player")

    browser.script("openDetail(arguments[0])", channel)
    points = wait_for("the detail strip carries its curve", lambda: len(strip_of().get("curve", [])))
    wait_for("the curve has 161 points", lambda: points == 161)
    time.sleep(0.4)
    browser.shot("phone_detail.png")
    passed("the detail panel's curve has 161 points")

    # The lit mute button and the open detail button take the skin's danger colour at half and its accent at
    # three tenths: here a yellow danger and a green accent, where the page's own are red and blue. The strip is
    # drawn muted, and its pixels read, before the next state comes; then it is drawn as it was.
    fills = browser.script("""
        const column = columns[arguments[0]], kept = column.item;
        applyTheme({danger: '#ffff00', accent: '#00ff00'});
        column.item = Object.assign({}, kept, {mute: true});
        drawColumn(column);
        const canvas = column.canvas, k = canvas.width / parseFloat(canvas.style.width);
        const at = (x, y) => Array.from(canvas.getContext('2d').getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data);
        const seen = {mute: at(7.5, 11), detail: at(8, 36)};
        column.item = kept;
        applyTheme(S.theme || {});
        drawColumn(column);
        return seen;""", channel)
    mute, detail = fills["mute"], fills["detail"]
    if not (mute[0] > 200 and mute[1] > 200 and mute[2] < 100 and abs(mute[3] - 134) <= 12):
        print(f"FAILED: the lit mute button is not the danger colour at half: {mute}")
        sys.exit(1)
    if not (detail[0] < 100 and detail[1] > 200 and detail[2] < 100 and abs(detail[3] - 86) <= 12):
        print(f"FAILED: the open detail button is not the accent at three tenths: {detail}")
        sys.exit(1)
    passed(f"the lit mute and open detail buttons take the skin's colours: {mute} and {detail}")

    # Each column's number and level text, drawn with the widest level a strip shows, lie whole inside the column,
    # apart from each other, below the fader and above the picture: in the columns of 64 px and more, and in the
    # fit lock's narrowest ones (36 px), where the two cannot stand side by side.
    def labels_apart(width):
        boxes = browser.script("""
            const drawn = [], fill = CanvasRenderingContext2D.prototype.fillText;
            CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
              const m = this.measureText(text), w = m.width;
              const left = this.textAlign === 'center' ? x - w / 2 : this.textAlign === 'right' ? x - w : x;
              drawn.push({canvas: this.canvas, text, left, right: left + w, top: y - m.actualBoundingBoxAscent,
                          bottom: y + m.actualBoundingBoxDescent});
              return fill.apply(this, arguments);
            };
            const seen = [];
            try {
              const g = geometry();
              for (const column of Object.values(columns)) {
                const kept = column.item, local = column.local;
                column.item = Object.assign({}, kept, kept.master ? {db: -12.5} : {gain_db: -12.5});
                column.local = null;
                drawn.length = 0;
                drawColumn(column);
                column.item = kept;
                column.local = local;
                const find = text => drawn.find(d => d.canvas === column.canvas && d.text === text) || null;
                seen.push({s: kept.s, w: g.w, fader: g.bottom, plate: g.picY - g.R, level: find('-12.5'),
                           number: kept.number ? find(kept.number) : null});
              }
            } finally {
              CanvasRenderingContext2D.prototype.fillText = fill;
              redrawColumns();
            }
            return seen;""")
        if not boxes or boxes[0]["w"] > width:
            print(f"FAILED: the columns are not {width} px wide or less: {boxes[:1]}")
            sys.exit(1)
        for box in boxes:
            texts = [t for t in (box["level"], box["number"]) if t]
            for t in texts:
                del t["canvas"]
            whole = all(t["left"] >= 0 and t["right"] <= box["w"] and t["top"] >= box["fader"] and
                        t["bottom"] <= box["plate"] for t in texts)
            level, number = box["level"], box["number"]
            apart = level and (not number or level["left"] >= number["right"] + 1 or
                               level["top"] >= number["bottom"] + 1)
            if not whole or not apart:
                print(f"FAILED: in a column {box['w']} px wide, strip {box['s']}'s labels are not whole and apart: "
                      f"{box}")
                sys.exit(1)
        return boxes[0]["w"]

    browser.script("closeDetail()")
    passed(f"in columns {labels_apart(96)} px wide the number and the level are whole and apart")
    browser.script("$('mfit').click(); $('askyes').click();")
    browser.size(568, 320)
    wait_for("the fit lock narrows the columns to 36 px", lambda: browser.script("return lay.w") == 36)
    passed(f"in columns {labels_apart(36)} px wide the number and the level are whole and apart")
    browser.shot("phone_fit_mixer.png")
    browser.script("$('mfit').click();")
    browser.size(*LANDSCAPE)

    browser.script("S = Object.assign({}, S, {mx: true, pc: true}); render();")
    wait_for("a mixer-only state titles the page", lambda: browser.script("return document.title") == "ZOVELTA MIXER")
    wait_for("and shows the view button lit", lambda: browser.script(
        "return !$('mview').hidden && $('mview').classList.contains('on') && $('mclose').hidden"))
    passed("a mixer-only state shows the mixer alone, titled ZOVELTA MIXER")
finally:
    browser.quit()
