/*
 * Computes the rig's colours in each frame and passes the channel data on to the node when a send
 * slot is due. `send_frame` has the frame built, `slot_data` decides whether this moment sends it,
 * and `send` opens the socket on first need. What lasts between frames is kept in the caller's
 * `LightsState`.
 */
#include "lights/art_net.h"

#include "lights/dmx.h"
#include "zov_i18n/tr.h"

namespace zov::lights {
namespace {

constexpr int dark_packets = 5;

// The data of this send slot, if it has any.
std::optional<Universe> slot_data(LightsState& lights, const Universe& built, double now) {
  ArtNetOutput& out = lights.output;
  // The interval counts from the last slot taken, so late frames are not made up for: with frames
  // 20 ms apart, a slot comes every 40 ms.
  if (now - out.last_send < send_interval) return std::nullopt;
  out.last_send = now;
  if (lights.on) return built;
  // Once the rig is off, each slot uses up one dark packet. UDP may lose some, so a single one
  // could leave the lamps lit.
  if (out.zero_frames > 0) {
    --out.zero_frames;
    return Universe{};
  }
  return std::nullopt;
}

Result<platform::UdpSocket> open_socket() {
  auto socket = ZOV_TRY(platform::UdpSocket::open("0.0.0.0", 0));
  ZOV_TRY(socket.allow_broadcast());
  return socket;
}

void send(LightsState& lights, const Universe& data) {
  ArtNetOutput& out = lights.output;
  const auto ip = dotted_ipv4(lights.config.ip);
  if (!ip) {
    out.last_error = tr("ที่อยู่ IP ของกล่องควบคุมไฟไม่ถูกต้อง (ต้องเป็นเลข 4 ชุด เช่น 192.168.1.50)");
    return;
  }
  // After a failed opening the socket stays empty, so the next slot tries again.
  if (!out.socket) {
    auto opened = open_socket();
    if (!opened) {
      out.last_error = trf("เปิดการส่งสัญญาณไฟไม่ได้: {}", opened.error().message);
      return;
    }
    out.socket = std::move(*opened);
  }
  // Runs from 1 to 255 and back to 1, since 0 tells an Art-Net node to ignore the order.
  out.sequence = out.sequence == 255 ? 1 : static_cast<std::uint8_t>(out.sequence + 1);
  const auto packet = art_dmx(out.sequence, lights.config.universe, data);
  const auto sent = out.socket->send_to({*ip, art_net_port}, packet);
  if (sent) {
    out.last_error.clear();
  } else {
    out.last_error = trf("ส่งสัญญาณไฟไม่สำเร็จ: {} (ตรวจสายแลนและ IP)", sent.error().message);
  }
}

}  // namespace

void switch_off(LightsState& lights) {
  lights.on = false;
  lights.output.zero_frames = dark_packets;
}

bool send_frame(LightsState& lights, double now) {
  // An open window keeps the preview running while the rig is off, and dark packets still due keep
  // it going until they are sent.
  if (!lights.on && !lights.window_open && lights.output.zero_frames <= 0) return false;
  load_config(lights);
  const bool identifying = lights.identify && now < lights.identify_until;
  Frame frame = light_frame(
      lights.config,
      {.time = now, .blackout = lights.blackout, .identify = identifying ? lights.identify : std::nullopt});
  lights.preview = std::move(frame.colours);
  if (const auto data = slot_data(lights, frame.universe, now)) send(lights, *data);
  return true;
}

}  // namespace zov::lights
