// FFmpeg's headers, its functions, and ownership of its objects.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace zov::media::ffmpeg {

// Every FFmpeg function that the media layer calls.
#define ZOV_FFMPEG_FUNCTIONS(X)    \
  X(av_buffer_alloc)               \
  X(av_buffer_is_writable)         \
  X(av_buffer_pool_get)            \
  X(av_buffer_pool_init)           \
  X(av_buffer_pool_uninit)         \
  X(av_buffer_ref)                 \
  X(av_buffer_unref)               \
  X(av_frame_alloc)                \
  X(av_frame_free)                 \
  X(av_frame_unref)                \
  X(av_freep)                      \
  X(av_get_packed_sample_fmt)      \
  X(av_log_set_level)              \
  X(av_malloc)                     \
  X(av_mallocz)                    \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(av_read_frame)                 \
  X(av_sample_fmt_is_planar)       \
  X(av_samples_get_buffer_size)    \
  X(av_seek_frame)                 \
  X(av_strdup)                     \
  X(av_strerror)                   \
  X(avcodec_alloc_context3)        \
  X(avcodec_default_get_buffer2)   \
  X(avcodec_find_decoder)          \
  X(avcodec_find_decoder_by_name)  \
  X(avcodec_flush_buffers)         \
  X(avcodec_free_context)          \
  X(avcodec_open2)                 \
  X(avcodec_parameters_to_context) \
  X(avcodec_receive_frame)         \
  X(avcodec_send_packet)           \
  X(avformat_alloc_context)        \
  X(avformat_close_input)          \
  X(avformat_find_stream_info)     \
  X(avformat_open_input)           \
  X(avio_alloc_context)            \
  X(avio_context_free)

// FFmpeg's libraries and their dozens of codecs' own are loaded when something is first decoded, and not
// by every start of a program that may never decode anything.
struct Api {
#define ZOV_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  ZOV_FFMPEG_FUNCTIONS(ZOV_FFMPEG_POINTER)
#undef ZOV_FFMPEG_POINTER
};

// Loads the libraries on the first call, from any thread. Null when one of them or one of its functions
// is not there; the media layer then decodes nothing and says why.
const Api* loaded();
// The functions, once `loaded` has given them.
const Api& api();
inline constexpr const char* missing = "the FFmpeg libraries could not be loaded";

struct Release {
  void operator()(AVFormatContext* format) const { api().avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { api().avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { api().av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { api().av_frame_free(&frame); }
  void operator()(AVIOContext* io) const {
    api().av_freep(&io->buffer);
    api().avio_context_free(&io);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

inline std::string error_text(int status) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  api().av_strerror(status, text, sizeof text);
  return text;
}

}  // namespace zov::media::ffmpeg
