// What the readers of painted songs and of stem songs have in common.
#pragma once

#include "zov_song/lyrics.h"

namespace zov::song {

inline constexpr std::string_view timed_lyrics_tag = "LYRT";

template <class Details>
Result<Details> read_details(ByteSpan header) {
  auto details = Details::from_json(header);
  if (!details) return fail("the details are damaged: {}", details.error().message);
  return details;
}

inline Result<Lyrics> read_timed_lyrics(ByteSpan json) {
  auto lyrics = Lyrics::from_json(json);
  if (!lyrics) return fail("the lyrics are damaged: {}", lyrics.error().message);
  return lyrics;
}

}  // namespace zov::song
