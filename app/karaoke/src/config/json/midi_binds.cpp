// The stored form of MIDI-learn bindings.
#include "config/json/forms.h"
#include "zov_json/record.h"

namespace zov::config {
namespace {

using enum json::Variant::Holds;

// The position is the number of the `Trigger::Kind`, in both directions. Both kinds hold an object
// with fields rather than a single value.
constexpr json::Variant trigger_variants[] = {{"Cc", fields}, {"Note", fields}};

constexpr json::Field<Trigger> trigger_fields[] = {
    json::field<&Trigger::ch>("ch", json::required),
    json::field<&Trigger::num>("num", json::required),
};

// The two kinds have the same fields, so one table serves both; only the record's name differs.
json::Form<Trigger> fields_form(Trigger::Kind kind) {
  return kind == Trigger::Kind::cc ? json::record<"variant Trigger::Cc", trigger_fields>()
                                   : json::record<"variant Trigger::Note", trigger_fields>();
}

// Reads {"Note": {"ch": 9, "num": 36}} in three steps: the key gives index 1, the inner record
// fills `ch` and `num`, and then the outer object must end.
bool read_trigger(json::Reader& in, Trigger& trigger) {
  std::size_t index = 0;
  if (!json::read_variant(in, trigger_variants, index)) return false;
  // Set before the fields are read, because the kind chooses their form.
  trigger.kind = static_cast<Trigger::Kind>(index);
  return fields_form(trigger.kind).read(in, trigger) && in.end_single_member();
}

// Builds the outer object by hand, since the value inside it is written by a form chosen at run
// time.
void write_trigger(json::Writer& out, const Trigger& trigger) {
  out.begin_object();
  out.key(trigger_variants[static_cast<std::size_t>(trigger.kind)].name);
  fields_form(trigger.kind).write(out, trigger);
  out.end_object();
}

// In the order of `Action::Kind`. The entries marked `value` must be just those for which
// `has_channel` is true: the table tells what the file looks like, while the functions below ask
// `has_channel`.
constexpr json::Variant action_variants[] = {
    {"MasterVolume"},
    {"PlayPause"},
    {"Stop"},
    {"Next"},
    {"KeyUp"},
    {"KeyDown"},
    {"Melody"},
    {"Record"},
    {"ChannelVolume", value},
    {"ChannelMute", value},
};

bool read_action(json::Reader& in, Action& action) {
  std::size_t index = 0;
  if (!json::read_variant(in, action_variants, index)) return false;
  // Starts from a fresh action, so no channel is left over from an earlier one.
  action = {.kind = static_cast<Action::Kind>(index)};
  // An action without a channel was a bare string and is complete already. Otherwise the channel
  // is read, and the object must close behind it.
  return !action.has_channel() || (json::read_value(in, action.channel) && in.end_single_member());
}

void write_action(json::Writer& out, const Action& action) {
  const auto name = action_variants[static_cast<std::size_t>(action.kind)].name;
  if (action.has_channel()) {
    json::write_variant(out, name, action.channel);
  } else {
    out.string(name);
  }
}

}  // namespace

json::Form<Trigger> json_form(json::Of<Trigger>) {
  return {read_trigger, write_trigger};
}

json::Form<Action> json_form(json::Of<Action>) {
  return {read_action, write_action};
}

// Neither half has a usable default: a binding without its trigger or its action is refused.
constexpr json::Field<Bind> bind_fields[] = {
    json::field<&Bind::trigger>("trigger", json::required),
    json::field<&Bind::action>("action", json::required),
};
json::Form<Bind> json_form(json::Of<Bind>) {
  return json::record<"Bind", bind_fields>();
}

}  // namespace zov::config
