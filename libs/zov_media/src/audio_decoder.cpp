/*
 * Finds the first audio track in a stream, decodes its packets on demand and hands each frame out
 * as interleaved floats. Both ways of opening build a State and open the container before the
 * codec, because the codec is chosen from the track. Each block is pulled through receive_frame,
 * converted into the State's one sample buffer and cut at the target of an earlier seek, so the
 * following block overwrites it. Measuring a length stops at the container and opens no codec.
 */
#include <algorithm>

#include "audio_source.h"
#include "zov_base/numeric.h"
#include "zov_media/audio.h"

namespace zov::media {
namespace {

using ffmpeg::api;
using ffmpeg::Owned;
using Kind = AudioError::Kind;

// FFmpeg knows hundreds of formats, playlists that open other files among them. These are ours.
constexpr const char* containers = "mp3,aac,flac,ogg,wav,mov";
// MP3 and AAC frames lean on the ones before them, so a seek starts decoding this much earlier.
constexpr double seek_lead_seconds = 0.5;

auto fail_as(Kind kind, int status) {
  return fail_with(AudioError{{ffmpeg::error_text(status)}, kind});
}

AudioResult<void> decoders_loaded() {
  if (!ffmpeg::loaded()) return fail_with(AudioError{{ffmpeg::missing}, Kind::no_decoder});
  return {};
}

// `zero` is the raw value of silence and `full_scale` the distance from it to 1: an unsigned byte
// of 192 gives (192 - 128) / 128 = 0.5. The sum is done in double, so that 32-bit samples are
// rounded only once.
template <class Sample>
void interleave(const AVFrame& frame, double zero, double full_scale, std::vector<float>& out) {
  const std::size_t channels = frame.ch_layout.nb_channels;
  const std::size_t frames = frame.nb_samples;
  const bool planar = api().av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame.format));
  // Planar frames keep each channel in its own plane. Packed ones hold all channels in plane 0, so
  // the second channel of a stereo frame is read from in[1], in[3], in[5].
  const std::size_t stride = planar ? 1 : channels;
  const double scale = 1 / full_scale;
  out.resize(frames * channels);
  for (std::size_t channel = 0; channel < channels; ++channel) {
    const auto* in =
        reinterpret_cast<const Sample*>(frame.extended_data[planar ? channel : 0]) + (planar ? 0 : channel);
    for (std::size_t i = 0; i < frames; ++i) {
      out[i * channels + channel] = finite_or(static_cast<float>((in[i * stride] - zero) * scale), 0);
    }
  }
}

void to_floats(const AVFrame& frame, std::vector<float>& out) {
  // Planar formats are folded onto their packed twins here, and interleave tells the two apart
  // again. Any other format leaves `out` empty, which makes next pass over the frame.
  switch (api().av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format))) {
    case AV_SAMPLE_FMT_U8: return interleave<std::uint8_t>(frame, 0x1p7, 0x1p7, out);
    case AV_SAMPLE_FMT_S16: return interleave<std::int16_t>(frame, 0, 0x1p15, out);
    case AV_SAMPLE_FMT_S32: return interleave<std::int32_t>(frame, 0, 0x1p31, out);
    case AV_SAMPLE_FMT_FLT: return interleave<float>(frame, 0, 1, out);
    case AV_SAMPLE_FMT_DBL: return interleave<double>(frame, 0, 1, out);
    default: return out.clear();
  }
}

}  // namespace

struct AudioDecoder::State {
  explicit State(AudioSource from) : source(std::move(from)) {}

  AudioResult<void> open();
  AudioResult<void> open_container();
  AudioResult<void> open_codec();
  bool receive_frame();
  std::size_t frames_before_target();

  double start_time() const { return track->start_time == AV_NOPTS_VALUE ? 0 : seconds(track->start_time); }
  double seconds(std::int64_t stamp) const { return static_cast<double>(stamp) * av_q2d(track->time_base); }

  // Members are destroyed in reverse order, so the codec and container go before the io that they
  // read through, and the io before the source whose address it holds.
  AudioSource source;
  Owned<AVIOContext> io;
  Owned<AVFormatContext> container;
  Owned<AVCodecContext> codec;
  Owned<AVPacket> packet{api().av_packet_alloc()};
  Owned<AVFrame> frame{api().av_frame_alloc()};
  // Borrowed from the container, and null until open_container succeeds.
  AVStream* track = nullptr;
  std::vector<float> samples;
  std::optional<double> seek_target;  // seconds; what comes before it is dropped
  std::optional<int> broken;          // the first failure that was not the stream's end or one bad packet
};

AudioResult<void> AudioDecoder::State::open() {
  ZOV_TRY(open_container());
  return open_codec();
}

AudioResult<void> AudioDecoder::State::open_container() {
  io = source.open_io();
  AVFormatContext* opened = api().avformat_alloc_context();
  opened->pb = io.get();
  opened->format_whitelist = api().av_strdup(containers);
  // On failure this call frees the context itself, so `container` takes ownership only afterwards.
  if (const int status = api().avformat_open_input(&opened, "", nullptr, nullptr); status < 0) {
    // The kind was known, since a file of no kind is invalid data, but the file ended before its first
    // sound: an Ogg file of its header pages alone, say.
    if (status == AVERROR_EOF) return fail_with(nothing_decoded());
    return fail_as(Kind::unknown_format, status == AVERROR(EINVAL) ? AVERROR_INVALIDDATA : status);
  }
  container.reset(opened);

  // Cover art and video are never read, let alone decoded.
  opened->codec_whitelist = api().av_strdup("mp3float,mp3,mp2,aac,flac,vorbis,alac");
  api().avformat_find_stream_info(opened, nullptr);
  for (auto* stream : std::span(opened->streams, opened->nb_streams)) {
    const auto& parameters = *stream->codecpar;
    // A track of unknown codec is passed over, and a later audio track can still be chosen.
    if (!track && parameters.codec_type == AVMEDIA_TYPE_AUDIO && parameters.codec_id != AV_CODEC_ID_NONE) {
      track = stream;
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (!track) return fail_as(Kind::no_audio_track, AVERROR_STREAM_NOT_FOUND);
  return {};
}

AudioResult<void> AudioDecoder::State::open_codec() {
  const AVCodec* decoder = api().avcodec_find_decoder(track->codecpar->codec_id);
  if (!decoder) return fail_as(Kind::no_decoder, AVERROR_DECODER_NOT_FOUND);
  codec.reset(api().avcodec_alloc_context3(decoder));
  // This also copies the codec's setup data from the container's headers, without which Vorbis or
  // ALAC cannot start.
  api().avcodec_parameters_to_context(codec.get(), track->codecpar);
  // The decoder needs the unit of the packets' stamps to move a frame's stamp on when it drops
  // start padding from it.
  codec->pkt_timebase = track->time_base;
  if (const int status = api().avcodec_open2(codec.get(), decoder, nullptr); status < 0) {
    return fail_as(Kind::no_decoder, status);
  }
  return {};
}

// What the decoder still holds is taken even after a failure, which is only noted: a player plays on as far
// as the file goes, and a caller that must have the whole stream asks for `broken`.
bool AudioDecoder::State::receive_frame() {
  const auto note = [&](int status) {
    if (status < 0 && !broken) broken = status;
  };
  // Bad data in one packet costs that packet alone.
  const auto note_decoding = [&](int status) {
    if (status != AVERROR(EAGAIN) && status != AVERROR_EOF && status != AVERROR_INVALIDDATA) note(status);
  };
  // Frames that the decoder holds are taken before another packet is read, as one packet may give
  // several frames or none. When reading fails, a null packet tells the decoder to give up its
  // last frames. Later calls then get those one by one, until AVERROR_EOF.
  for (bool draining = false;;) {
    const int status = api().avcodec_receive_frame(codec.get(), frame.get());
    if (status == 0) return true;
    // Without the test of `draining`, a decoder that answers the null packet with an error would
    // keep this loop reading for ever.
    if (status == AVERROR_EOF || draining) return false;
    note_decoding(status);
    const int read = api().av_read_frame(container.get(), packet.get());
    draining = read < 0;
    // The end of the input shows as either of these.
    if (read != AVERROR_EOF && read != AVERROR(EIO) && read != AVERROR(EAGAIN)) note(read);
    if (draining || packet->stream_index == track->index) {
      note_decoding(api().avcodec_send_packet(codec.get(), draining ? nullptr : packet.get()));
    }
    api().av_packet_unref(packet.get());
  }
}

// With a target of 10 s, a frame stamped 9.99 s at 44100 Hz loses 0.01 * 44100 = 441 frames. One
// that ends before the target is dropped whole, and one that starts after it loses nothing. A
// frame without a stamp cannot be placed and is kept.
std::size_t AudioDecoder::State::frames_before_target() {
  const auto stamp = frame->best_effort_timestamp;
  if (!seek_target || stamp == AV_NOPTS_VALUE) return 0;
  const double early = *seek_target - (seconds(stamp) - start_time());
  return round_to<std::size_t>(bounded(early * frame->sample_rate, 0, frame->nb_samples));
}

AudioDecoder::AudioDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
AudioDecoder::AudioDecoder(AudioDecoder&&) noexcept = default;
AudioDecoder& AudioDecoder::operator=(AudioDecoder&&) noexcept = default;
AudioDecoder::~AudioDecoder() = default;

AudioResult<AudioDecoder> AudioDecoder::open(ByteSpan bytes) {
  // Must come first, as State's own initialisers already call into the library.
  ZOV_TRY(decoders_loaded());
  auto state = std::make_unique<State>(AudioSource(bytes));
  ZOV_TRY(state->open());
  return AudioDecoder(std::move(state));
}

AudioResult<AudioDecoder> AudioDecoder::open_file(std::string_view path) {
  ZOV_TRY(decoders_loaded());
  const auto unreadable = [](const Error& error) { return AudioError{error, Kind::unreadable}; };
  auto file = ZOV_TRY(File::open(path).map_error(unreadable));
  const auto size = ZOV_TRY(file.size().map_error(unreadable));
  auto state = std::make_unique<State>(AudioSource(std::move(file), size));
  ZOV_TRY(state->open());
  return AudioDecoder(std::move(state));
}

std::uint32_t AudioDecoder::sample_rate() const {
  return saturate<std::uint32_t>(state_->track->codecpar->sample_rate);
}

std::size_t AudioDecoder::channels() const {
  return saturate<std::size_t>(state_->track->codecpar->ch_layout.nb_channels);
}

std::optional<AudioError> AudioDecoder::broken() const {
  if (!state_->broken) return std::nullopt;
  return AudioError{{ffmpeg::error_text(*state_->broken)}, Kind::unreadable};
}

std::optional<double> AudioDecoder::duration() const {
  // An unknown duration is AV_NOPTS_VALUE, the lowest 64-bit integer, so this test catches it too.
  if (state_->track->duration <= 0) return std::nullopt;
  return state_->seconds(state_->track->duration);
}

std::optional<AudioBlock> AudioDecoder::next() {
  while (state_->receive_frame()) {
    const auto& frame = *state_->frame;
    // Keeps the division in AudioBlock::frames from ever being by zero.
    if (frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0) continue;
    to_floats(frame, state_->samples);
    const std::size_t channels = frame.ch_layout.nb_channels;
    const auto dropped = state_->frames_before_target() * channels;
    // The target stays set here, so that the frames that follow are measured against it as well.
    if (dropped >= state_->samples.size()) continue;
    state_->seek_target.reset();
    // Rate and channels come from the frame, not the header, so they may change from one block to
    // the next.
    return AudioBlock{static_cast<std::uint32_t>(frame.sample_rate), channels,
                      std::span(state_->samples).subspan(dropped)};
  }
  return std::nullopt;
}

Result<> AudioDecoder::seek(double seconds) {
  auto& state = *state_;
  const auto go_back_to = [&](std::int64_t stamp) {
    return api().av_seek_frame(state.container.get(), state.track->index, stamp, AVSEEK_FLAG_BACKWARD);
  };
  // MP4 keeps its start padding before time 0; the other containers have nothing there.
  const double from = state.start_time() + seconds - seek_lead_seconds;
  // A seek to 10 s in a track that starts at 0 aims for 9.5 s, and next drops the half second
  // between. A seek to 0.2 s gives -0.3: AAC tries that stamp first, while other codecs go
  // straight to stamp 0 below.
  const bool padded = from > 0 || state.track->codecpar->codec_id == AV_CODEC_ID_AAC;
  int status = padded ? go_back_to(saturate<std::int64_t>(from / av_q2d(state.track->time_base))) : -1;
  if (status < 0 && from <= 0) status = go_back_to(0);
  // Leaving before the flush keeps the decoder, the old target and `broken` as they were.
  if (status < 0) return fail(ffmpeg::error_text(status));
  // Clears out frames from the old position, and lets a decoder that was drained at the end accept
  // packets again.
  api().avcodec_flush_buffers(state.codec.get());
  state.seek_target = seconds;
  state.broken.reset();
  return {};
}

std::optional<double> AudioDecoder::probe_length(std::string_view path) {
  if (!ffmpeg::loaded()) return std::nullopt;
  auto file = File::open(path);
  if (!file) return std::nullopt;
  const auto size = file->size();
  if (!size) return std::nullopt;
  State state(AudioSource(std::move(*file), *size));
  if (!state.open_container() || state.track->codecpar->sample_rate <= 0) return std::nullopt;
  // A length worked out from the bit rate is a guess, and a poor one for a file of varying rate.
  const bool declared =
      state.track->duration > 0 && state.container->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
  if (declared) return state.seconds(state.track->duration);
  std::int64_t sum = 0;
  // Ends at the first failed read, so a file cut short gives the length of the packets before the
  // cut.
  while (api().av_read_frame(state.container.get(), state.packet.get()) >= 0) {
    const auto duration = state.packet->duration;
    if (state.packet->stream_index == state.track->index && duration > 0) {
      // A duration that would overflow the sum is left out.
      sum = duration > std::numeric_limits<std::int64_t>::max() - sum ? sum : sum + duration;
    }
    api().av_packet_unref(state.packet.get());
  }
  if (sum <= 0) return std::nullopt;
  return state.seconds(sum);
}

}  // namespace zov::media
