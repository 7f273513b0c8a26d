// The page side of the video player: it finds the page's video, makes it fill the view, starts it where the
// address says, and queues what happens for the program, which empties the queue by polling.
#include "media/video_player.h"

namespace zov::player {

// The web view gets this text as its start script when place_video makes it. The two sides then
// talk by names that must match: push queues objects whose ev is t, ended, error, close, key or
// dbl for handle_page_events, and page_command calls window.zovcmd with play, pause, seek or vol.
// The fragment's four fields must also stay in the order that video_address writes. With
// zov=12.50,0,0.80,1 a video longer than 13.5 seconds starts at 12.5, playing, at volume 0.8 and
// with the close button; a fragment that does not match leaves the defaults of cfg.
std::string_view bridge_script() {
  // The __zov mark keeps a second run on one page from doubling the timer and the listeners. A new
  // t event replaces the queued one, and past 60 events the oldest goes, so the queue stays
  // bounded while nobody polls. The start waits for the metadata, because the duration is unknown
  // before it, and started lets begin act once whether the event or readyState calls it. A refused
  // play is swallowed; the next report's p then tells the program that the video is still paused.
  // Keys are caught in the capture phase, ahead of the page's own handlers on its elements.
  return R"js((function () {
  if (window.__zov) return;
  window.__zov = true;
  var cfg = { t: 0, paused: false, vol: 1, full: false };
  var m = /zov=([0-9.]+),([01]),([0-9.]+),([01])/.exec(location.hash || "");
  if (m) cfg = { t: parseFloat(m[1]) || 0, paused: m[2] === "1", vol: parseFloat(m[3]), full: m[4] === "1" };
  if (!isFinite(cfg.vol)) cfg.vol = 1;
  var q = window.__q || (window.__q = []);
  function push(ev) {
    if (ev.ev === "t") for (var i = q.length - 1; i >= 0; i--) if (q[i].ev === "t") q.splice(i, 1);
    q.push(ev);
    if (q.length > 60) q.shift();
  }
  function clamp01(v) { return Math.min(1, Math.max(0, v)); }
  var video = null, started = false;
  function tryPlay() { var p = video.play(); if (p && p.catch) p.catch(function () {}); }
  function begin() {
    if (started) return;
    started = true;
    var d = video.duration;
    if (cfg.t > 1 && isFinite(d) && cfg.t < d - 1) video.currentTime = cfg.t;
    if (!cfg.paused) tryPlay();
  }
  function closeButton() {
    if (!cfg.full || document.getElementById("zov-x")) return;
    var b = document.createElement("div");
    b.id = "zov-x";
    b.textContent = "\u2715";
    b.title = "ปิดวิดีโอ";
    b.style.cssText = "position:fixed;top:10px;right:10px;width:32px;height:32px;line-height:32px;" +
      "text-align:center;font:18px sans-serif;color:#fff;background:rgba(0,0,0,.5);" +
      "border:1px solid rgba(255,255,255,.4);border-radius:4px;cursor:pointer;z-index:2147483647;opacity:.75";
    b.onmouseenter = function () { b.style.opacity = "1"; b.style.background = "#c62828"; };
    b.onmouseleave = function () { b.style.opacity = ".75"; b.style.background = "rgba(0,0,0,.5)"; };
    b.addEventListener("click", function (e) { e.stopPropagation(); push({ ev: "close" }); });
    b.addEventListener("dblclick", function (e) { e.stopPropagation(); });
    (document.body || document.documentElement).appendChild(b);
  }
  // The page that a bare video file opens as keeps rules of its own for its video, some of them stronger
  // than a page's, which hold it to a strip: that video gives way to one of ours, from the same file.
  function ownVideo(v) {
    if (!document.body || document.body.children.length !== 1 || document.body.firstElementChild !== v) return v;
    var mine = document.createElement("video");
    mine.preload = "auto";
    mine.src = v.currentSrc || v.src;
    v.pause();
    v.removeAttribute("src");
    v.load();
    v.remove();
    document.body.appendChild(mine);
    return mine;
  }
  function setUp(found) {
    var v = ownVideo(found);
    video = v;
    v.controls = false;
    v.disablePictureInPicture = true;
    var look = { position: "fixed", left: "0", top: "0", right: "0", bottom: "0", width: "100vw",
      height: "100vh", "max-width": "none", "max-height": "none", margin: "0", "object-fit": "contain",
      background: "#000" };
    for (var key in look) v.style.setProperty(key, look[key], "important");
    document.documentElement.style.margin = "0";
    document.documentElement.style.background = "#000";
    if (document.body) {
      document.body.style.margin = "0";
      document.body.style.overflow = "hidden";
      document.body.style.background = "#000";
    }
    document.documentElement.style.overflow = "hidden";
    closeButton();
    v.volume = clamp01(cfg.vol);
    v.addEventListener("loadedmetadata", begin);
    if (v.readyState >= 1) begin();
    v.addEventListener("ended", function () { push({ ev: "ended" }); });
    v.addEventListener("error", function () { push({ ev: "error" }); });
  }
  setInterval(function () {
    if (!video) {
      var v = document.querySelector("video");
      if (!v) return;
      setUp(v);
    }
    // Until the video has taken its starting place, the page would report 0:00 and a pause that are not so.
    if (!started) return;
    var t = video.currentTime, d = video.duration;
    push({ ev: "t", t: isNaN(t) ? 0 : t, d: isFinite(d) ? d : 0, p: video.paused ? 1 : 0, vol: video.volume });
  }, 250);
  window.zovcmd = function (name, arg) {
    if (!video) return;
    if (name === "play") tryPlay();
    else if (name === "pause") video.pause();
    else if (name === "seek") video.currentTime = arg;
    else if (name === "vol") video.volume = clamp01(arg);
  };
  document.addEventListener("keydown", function (e) {
    var k = e.key, handled = true;
    if (k === "Escape") push({ ev: "key", k: "esc" });
    else if (k === "f" || k === "F" || k === "F11") push({ ev: "key", k: "full" });
    else if (k === "n" || k === "N") push({ ev: "key", k: "next" });
    else if (k === "p" || k === "P") push({ ev: "key", k: "prev" });
    else if (k === " " && video) { if (video.paused) tryPlay(); else video.pause(); }
    else if (k === "ArrowLeft" && video) video.currentTime = Math.max(0, video.currentTime - 5);
    else if (k === "ArrowRight" && video) video.currentTime = video.currentTime + 5;
    else if (k === "ArrowUp" && video) video.volume = clamp01(video.volume + 0.05);
    else if (k === "ArrowDown" && video) video.volume = clamp01(video.volume - 0.05);
    else handled = false;
    if (handled) { e.preventDefault(); e.stopPropagation(); }
  }, true);
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); }, true);
  document.addEventListener("dblclick", function (e) { e.preventDefault(); push({ ev: "dbl" }); }, true);
})();)js";
}

}  // namespace zov::player
