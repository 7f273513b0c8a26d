// The stored forms of the live input and of replaced sounds.
#include "config/json/forms.h"
#include "zov_json/record.h"

namespace zov::config {

// Gives the live input's settings and the replaced sounds their JSON keys. The input's keys may
// all be absent, while a replaced sound is described by four keys that are all required.
constexpr json::Field<MicSettings> mic_settings_fields[] = {
    json::field<&MicSettings::enabled>("enabled"), json::field<&MicSettings::device>("device"),
    json::field<&MicSettings::strips>("strips"),   json::field<&MicSettings::feature>("feature"),
    json::field<&MicSettings::auto_on>("auto_on"), json::field<&MicSettings::start_on>("start_on"),
};
json::Form<MicSettings> json_form(json::Of<MicSettings>) {
  return json::record<"MicSettings", mic_settings_fields>();
}

// The flags are joined with a bitwise or, so font is both required and marked as a path.
constexpr json::Field<SavedInstrument> saved_instrument_fields[] = {
    json::field<&SavedInstrument::instrument>("instrument", json::required),
    json::field<&SavedInstrument::font>("font", json::required | json::path),
    json::field<&SavedInstrument::bank>("bank", json::required),
    json::field<&SavedInstrument::program>("program", json::required),
};
json::Form<SavedInstrument> json_form(json::Of<SavedInstrument>) {
  return json::record<"SavedInstrument", saved_instrument_fields>();
}

// Differs from the instrument table only in its first key, "piece" in place of "instrument". The
// two types stay separate, so a key added to one does not appear in the other.
constexpr json::Field<SavedPiece> saved_piece_fields[] = {
    json::field<&SavedPiece::piece>("piece", json::required),
    json::field<&SavedPiece::font>("font", json::required | json::path),
    json::field<&SavedPiece::bank>("bank", json::required),
    json::field<&SavedPiece::program>("program", json::required),
};
json::Form<SavedPiece> json_form(json::Of<SavedPiece>) {
  return json::record<"SavedPiece", saved_piece_fields>();
}

}  // namespace zov::config
