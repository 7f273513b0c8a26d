// What the settings window keeps between frames. None of it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/midi_binds.h"
#include "midi/midi_io.h"
#include "ui/memory_id.h"
#include "zov_base/channel.h"
#include "zov_gui/texture.h"
#include "zov_media/picture.h"
#include "zov_songdb/scan.h"

namespace zov::report {
class PictureWatch;
}

namespace zov::player::ui::settings {

// The pictures that come with the program, read once a run.
struct Gallery {
  struct Picture {
    std::string path;
    gui::Texture texture;  // the thumbnail, at most 320 × 180
  };
  std::vector<Picture> pictures;
};

// The gallery as a worker reads it, before its thumbnails are textures.
struct GalleryRead {
  struct Picture {
    std::string path;
    media::Picture thumbnail;
  };
  std::vector<Picture> pictures;
  std::vector<std::string> unreadable;  // "path: the reader's reason", left out of the gallery
  std::vector<std::string> skipped;     // files that the run before died reading, left out unread
};

// From the folders "gallery" and "gallery_thumbs" of the asset folder, on a worker: each file read is listed
// in `watch` while it is read, and what the run before died reading is passed over.
GalleryRead read_gallery(const std::optional<std::string>& asset_folder,
                         const std::shared_ptr<report::PictureWatch>& watch);

// Its thumbnails made textures, on the UI thread.
std::shared_ptr<const Gallery> gallery_of(std::vector<GalleryRead::Picture> pictures);

// The gallery on its way, and then read; started when the page first shows it.
struct GalleryLoad {
  bool started = false;
  Receiver<GalleryRead> reading;
  std::shared_ptr<const Gallery> gallery;
};

// The devices as last listed; listed again when found empty as a section opens, or by a refresh button.
struct DeviceNames {
  std::vector<std::string> names;
  bool listed = false;
};

// The songs of each folder of the catalogue, counted again only when its song list or its folders change.
struct FolderCounts {
  std::uint64_t revision = 0;
  std::vector<std::size_t> songs;  // one for each folder
  bool counted = false;
};

namespace kept {

inline constexpr MemoryId<std::string> search{"settings-search"};
inline constexpr MemoryId<std::uint8_t> reset_step{"settings-reset-step"};
inline constexpr MemoryId<DeviceNames> output_devices{"settings-output-devices"};
inline constexpr MemoryId<DeviceNames> input_devices{"settings-input-devices"};
inline constexpr MemoryId<std::optional<MidiPortNames>> midi_ports{"settings-midi-ports"};
inline constexpr MemoryId<double> last_signal{"digital-last-signal"};
inline constexpr MemoryId<double> last_clip{"digital-last-clip"};
inline constexpr MemoryId<config::Action> midi_action{"midi-action"};
inline constexpr MemoryId<GalleryLoad> gallery{"background-gallery"};
inline constexpr MemoryId<bool> gallery_open{"background-gallery-open"};
inline constexpr MemoryId<std::uint8_t> shown_section{"settings-shown-section"};
inline constexpr MemoryId<FolderCounts> folder_counts{"settings-folder-counts"};
inline constexpr MemoryId<std::optional<songdb::ScanPhase>> job_phase{
    "settings-library-job"};  // as last shown

}  // namespace kept
}  // namespace zov::player::ui::settings
