// One web page for the player, on GTK and WebKitGTK under X11. The player starts one of these per view with
// its window's X id, and speaks lines (zov_platform/web_view_wire.h) over our standard input and output:
//
//   to us:   script TEXT (before the first page), autoplay, filter, failpage HEADING, bounds X Y W H, go
//   ADDRESS,
//            eval SCRIPT, answer ID 0|1
//   from us: result JSON, message TEXT, ask ID ADDRESS, esc 0|1, fail TEXT
//
// Our window has no frame, belongs to the player's window and is kept over the bounds, which are logical
// pixels of the player's window. With a filter every address that a page would open is asked about, and
// answered a frame of the player's later; a page's new window opens in this one. Nothing is downloaded.
// The end of our input ends us.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "zov_platform/web_view_wire.h"

namespace {

namespace wire = zov::platform::wire;

// A question sent to the player that still waits for its answer. The decision is held by a
// reference that decide takes and answer drops, so it outlives the signal handler that was given
// it. The address is our own copy, since WebKit's text belongs to the request.
struct Pending {
  WebKitPolicyDecision* decision;
  std::string address;
  bool new_window;
};

// Everything the callbacks share. They all run on the GTK main loop's one thread, so nothing here
// is locked. The fields from script to height hold what the player asked for; the rest is our own
// bookkeeping.
struct State {
  GdkWindow* parent = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  std::string script;
  bool autoplay = false;
  bool filter = false;
  std::string failure_heading;
  int x = 0, y = 0, width = 0, height = 0;
  // What keep_in_place last gave to GTK, with the position in root window coordinates. The sizes
  // it works out are at least 1, so the -1 here makes its first call set the size.
  int placed_x = -1, placed_y = -1, placed_width = -1, placed_height = -1;
  // Bytes read from our input whose line has not ended yet.
  std::string input;
  std::map<unsigned long, Pending> pending;
  unsigned long next_question = 1;
  bool escape = false;
};

State state;

// Sends one line whole. A pipe may take just part of the bytes in one write, so the loop goes on
// from where the last write stopped; without it a long result could be cut in the middle.
void say(std::string_view word, std::string_view rest = {}) {
  const std::string text = wire::line(word, rest);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (wrote <= 0) std::exit(0);  // the player has gone
    done += static_cast<std::size_t>(wrote);
  }
}

// For failures at the start. The reason goes out first, because exit ends the process; the code 2
// tells this end from the 0 used when the player has gone.
[[noreturn]] void give_up(std::string_view why) {
  say("fail", why);
  std::exit(2);
}

// Follows the player's window, which may move or change size without a word to us.
void keep_in_place() {
  // Bounds may come before the first page. They are then just stored, and make_view calls here
  // again once there is a window.
  if (state.window == nullptr) return;
  gint origin_x = 0, origin_y = 0;
  // The origin is the parent's corner on the root window, and the bounds count from that corner. A
  // parent at 100, 50 with bounds starting at 10, 20 puts our window at 110, 70.
  gdk_window_get_origin(state.parent, &origin_x, &origin_y);
  const int x = origin_x + state.x, y = origin_y + state.y;
  // GTK refuses to resize a window to less than 1 by 1, so bounds of 0 by 0 become a single pixel.
  const int width = state.width < 1 ? 1 : state.width, height = state.height < 1 ? 1 : state.height;
  // This runs on a timer, so the window manager is bothered just when the position or the size
  // differs from what was last sent.
  if (x != state.placed_x || y != state.placed_y) gtk_window_move(GTK_WINDOW(state.window), x, y);
  if (width != state.placed_width || height != state.placed_height)
    gtk_window_resize(GTK_WINDOW(state.window), width, height);
  state.placed_x = x;
  state.placed_y = y;
  state.placed_width = width;
  state.placed_height = height;
}

gboolean follow_parent(gpointer) {
  keep_in_place();
  return G_SOURCE_CONTINUE;
}

// A string goes out as its bare text and another value as JSON, so the page's "5" and 5 reach the
// player alike, while an object arrives as {"a":1}. A value without a JSON form sends nothing. The
// value belongs to the result and is not released here; the texts made from it are ours to free.
void page_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    say("message", text);
    g_free(text);
  } else if (char* json = jsc_value_to_json(value, 0)) {
    say("message", json);
    g_free(json);
  }
}

// Ends an eval that obey began. A script that throws gives no value, and then no result line is
// sent. Results carry no number to tell which eval they belong to. Unlike in page_message, the
// value is handed over to us, hence the unref at the end.
void evaluated(GObject* view, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value == nullptr) {
    g_clear_error(&error);
    return;
  }
  if (char* json = jsc_value_to_json(value, 0)) {
    say("result", json);
    g_free(json);
  }
  g_object_unref(value);
}

// WebKit asks here before it opens or shows something. TRUE means that we have decided or will do
// so later; FALSE leaves it to WebKit, which goes on with the load.
gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // What the view cannot show would be downloaded.
    if (!webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }
  // With responses dealt with above, the types left are a navigation and a new window, and both
  // come as navigation decisions, which this cast relies on.
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // Without a filter a plain navigation goes ahead. A new window is refused and its address loaded
  // in our view instead, so that a link meant for another window still works.
  if (!state.filter) {
    if (!new_window) return FALSE;
    webkit_policy_decision_ignore(decision);
    webkit_web_view_load_uri(state.view, address);
    return TRUE;
  }
  // Numbers count up and are not taken back when a question is answered, so a late or repeated
  // answer cannot hit a newer question. The first line sent reads "ask 1 ADDRESS".
  const unsigned long id = state.next_question++;
  // The entry is stored before the question goes out. The extra reference keeps the decision open
  // after this handler returns, and the page waits until answer settles it.
  state.pending[id] = {static_cast<WebKitPolicyDecision*>(g_object_ref(decision)), address ? address : "",
                       new_window};
  say("ask", std::to_string(id) + " " + (address ? address : ""));
  return TRUE;
}

// Settles one question: "7 1" allows number 7 and "7 0" refuses it. An answer without a blank, or
// with a number that is not pending, is dropped. Anything but exactly "1" after the blank counts
// as a refusal.
void answer(std::string_view rest) {
  const auto blank = rest.find(' ');
  if (blank == std::string_view::npos) return;
  const unsigned long id = std::strtoul(std::string(rest.substr(0, blank)).c_str(), nullptr, 10);
  const auto found = state.pending.find(id);
  if (found == state.pending.end()) return;
  // Copied out first, because the erase destroys the entry that found points to.
  Pending pending = found->second;
  state.pending.erase(found);
  const bool allowed = rest.substr(blank + 1) == "1";
  // An allowed new window still has its decision ignored, as using it would ask for a second view.
  // Its address is loaded in ours, and that load passes through decide like any other navigation.
  if (allowed && !pending.new_window) {
    webkit_policy_decision_use(pending.decision);
  } else {
    webkit_policy_decision_ignore(pending.decision);
    if (allowed) webkit_web_view_load_uri(state.view, pending.address.c_str());
  }
  g_object_unref(pending.decision);
}

// Makes plain text fit for HTML in one pass over its characters, so the & of an entity just added
// is not escaped again: "<b>" becomes "&lt;b&gt;". UTF-8 letters pass unchanged, since none of
// their bytes equals one of the ASCII characters tested for.
std::string escaped(std::string_view text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += c;
    }
  }
  return html;
}

// A page that cannot load says so in the player's words, the engine's own after them. A load that we or the
// filter stopped says nothing: the page before it stays.
gboolean load_failed(WebKitWebView* view, WebKitLoadEvent, gchar* address, GError* error, gpointer) {
  // FALSE leaves the failure to WebKit, which shows its own error page when the player gave no
  // heading.
  if (state.failure_heading.empty()) return FALSE;
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
    return FALSE;
  // The heading and the engine's message are plain text, so both are escaped before they join the
  // markup.
  const std::string page =
      "<!doctype html><meta charset=\"utf-8\"><body style=\"margin:0;height:100vh;display:flex;"
      "flex-direction:column;justify-content:center;align-items:center;background:#000;color:#e8e8f0;"
      "font:18px sans-serif;text-align:center\"><p>" +
      escaped(state.failure_heading) + "</p><p style=\"color:#9a9ab4;font-size:14px\">" +
      escaped(error->message) + "</p></body>";
  // Passing the failed address keeps it as the view's address while our text is shown in its
  // place.
  webkit_web_view_load_alternate_html(view, page.c_str(), address, nullptr);
  return TRUE;
}

// decide turns away responses of a type that the view cannot show. A download that starts in
// another way is cancelled here.
void no_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

// Serves both presses and releases. A held key repeats its press, so just changes are told: three
// presses and a release give "esc 1" and then "esc 0".
gboolean key_changed(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->keyval == GDK_KEY_Escape) {
    const bool down = event->type == GDK_KEY_PRESS;
    if (down != state.escape) say("esc", down ? "1" : "0");
    state.escape = down;
  }
  return FALSE;  // the page has its say too
}

// Once the focus has moved, the release goes to another window. Without this the player would take
// Escape as held until the next press and release here.
gboolean focus_lost(GtkWidget*, GdkEvent*, gpointer) {
  if (state.escape) say("esc", "0");
  state.escape = false;
  return FALSE;
}

// Builds the view and its window, once, at the first go. The script and autoplay are read here
// alone, so they have no effect if they come later; filter and the failure heading are read each
// time they are needed.
void make_view() {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // Injected at the document's start, the script runs before the page's own scripts, and in the
  // top frame but not in frames inside it.
  if (!state.script.empty()) {
    WebKitUserScript* script =
        webkit_user_script_new(state.script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }
  // Connected before the name is registered, so that no message can arrive with nobody listening.
  // The name after the colons must match the registered one; pages post to it as
  // window.webkit.messageHandlers.zov.
  g_signal_connect(content, "script-message-received::zov", G_CALLBACK(page_message), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "zov");

  // The policies and the content manager can be given to a view only while it is constructed,
  // hence g_object_new with properties rather than setters afterwards.
  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies(
      "autoplay", state.autoplay ? WEBKIT_AUTOPLAY_ALLOW : WEBKIT_AUTOPLAY_DENY, nullptr);
  state.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content,
                                            "website-policies", policies, nullptr));
  g_signal_connect(state.view, "decide-policy", G_CALLBACK(decide), nullptr);
  g_signal_connect(state.view, "load-failed", G_CALLBACK(load_failed), nullptr);
  g_signal_connect(webkit_web_view_get_context(state.view), "download-started", G_CALLBACK(no_download),
                   nullptr);

  state.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(state.window);
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
  gtk_window_set_title(window, "zov_webview");
  gtk_container_add(GTK_CONTAINER(state.window), GTK_WIDGET(state.view));
  g_signal_connect(state.window, "key-press-event", G_CALLBACK(key_changed), nullptr);
  g_signal_connect(state.window, "key-release-event", G_CALLBACK(key_changed), nullptr);
  g_signal_connect(state.window, "focus-out-event", G_CALLBACK(focus_lost), nullptr);
  // The X window exists only once the widget is realized, and the parent is a foreign GdkWindow,
  // which GTK's own transient call does not take. Tying and placing it before it is shown lets the
  // window manager see it right from the start.
  gtk_widget_realize(state.window);
  gdk_window_set_transient_for(gtk_widget_get_window(state.window), state.parent);
  keep_in_place();
  gtk_widget_show_all(state.window);
  // The player's window sends us no move events, so its place is looked up ten times a second.
  g_timeout_add(100, follow_parent, nullptr);
}

// Carries out one line from the player. Settings are just stored, so those that make_view reads
// must come before the first go. An eval before there is a view is dropped, and so is an unknown
// word.
void obey(const wire::Message& message) {
  const std::string& rest = message.rest;
  if (message.word == "script") {
    state.script = rest;
  } else if (message.word == "autoplay") {
    state.autoplay = true;
  } else if (message.word == "filter") {
    state.filter = true;
  } else if (message.word == "failpage") {
    state.failure_heading = rest;
  } else if (message.word == "bounds") {
    if (std::sscanf(rest.c_str(), "%d %d %d %d", &state.x, &state.y, &state.width, &state.height) == 4)
      keep_in_place();
  } else if (message.word == "go") {
    // A later go reuses the view and its window.
    if (state.view == nullptr) make_view();
    webkit_web_view_load_uri(state.view, rest.c_str());
  } else if (message.word == "eval") {
    if (state.view != nullptr)
      webkit_web_view_evaluate_javascript(state.view, rest.c_str(), -1, nullptr, nullptr, nullptr, evaluated,
                                          nullptr);
  } else if (message.word == "answer") {
    answer(rest);
  }
}

// Called by the main loop when our input has bytes or has ended. It reads once per call, as a
// second read could block the window; if more is waiting, the watch fires again. A read of nothing
// is the end of the input and leaves gtk_main.
gboolean readable(GIOChannel*, GIOCondition, gpointer) {
  char buffer[65536];
  const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }
  state.input.append(buffer, static_cast<std::size_t>(got));
  std::size_t start = 0;
  // Obeys the lines that are complete. With "go A\nev" the first is obeyed and "ev" stays for the
  // next read to finish.
  for (auto end = state.input.find('\n'); end != std::string::npos; end = state.input.find('\n', start)) {
    if (const auto message = wire::read_line(std::string_view(state.input).substr(start, end - start)))
      obey(*message);
    start = end + 1;
  }
  // Cut once after the loop, so that the offsets stay valid inside it. Without a whole line start
  // is 0 and nothing is removed.
  state.input.erase(0, start);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  // Writing to a player that has gone would otherwise kill us by signal. Ignored, it makes write
  // fail, and say then exits quietly.
  std::signal(SIGPIPE, SIG_IGN);
  // Must come before GTK starts, which picks its backend then. In a Wayland session it could
  // choose Wayland, where an X window id means nothing.
  gdk_set_allowed_backends("x11");
  // GTK takes its own options out of argv, so the arguments are counted after this call.
  if (!gtk_init_check(&argc, &argv)) give_up("no X11 display");
  if (argc < 2) give_up("no window to stand over");
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) give_up("no X11 display");
  const auto parent = static_cast<Window>(std::strtoull(argv[1], nullptr, 10));
  // Wraps a window of another process. It gives null when the X server no longer knows the id.
  state.parent = gdk_x11_window_foreign_new_for_display(display, parent);
  if (state.parent == nullptr) give_up("the window has gone");

  GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), readable, nullptr);
  gtk_main();
  return 0;
}
