// The stored forms of the engine's strips, groups, effects and routing.
#include "config/json/forms.h"
#include "zov_json/record.h"

namespace zov::synth {

// The names come from the engine's own list, so a kind added there with its name can be stored
// without a change here.
json::Form<InsertKind> json_form(json::Of<InsertKind>) {
  return json::enumeration<InsertKind, insert_kind_names>();
}

// The values mean something only together with the kind, so both are required; `bypass` may be
// absent.
constexpr json::Field<InsertParams> insert_params_fields[] = {
    json::field<&InsertParams::kind>("kind", json::required),
    json::field<&InsertParams::bypass>("bypass"),
    json::field<&InsertParams::values>("values", json::required),
};
json::Form<InsertParams> json_form(json::Of<InsertParams>) {
  return json::record<"InsertParams", insert_params_fields>();
}

// The strings are the keys in the file and are independent of the member names. A member can be
// renamed freely, but with a changed string the values in existing files no longer find their
// member. No key is required.
constexpr json::Field<StripParams> strip_params_fields[] = {
    json::field<&StripParams::gain_db>("gain_db"),
    json::field<&StripParams::pan>("pan"),
    json::field<&StripParams::mute>("mute"),
    json::field<&StripParams::solo>("solo"),
    json::field<&StripParams::eq_low_hz>("eq_low_hz"),
    json::field<&StripParams::eq_low_db>("eq_low_db"),
    json::field<&StripParams::eq_mid_hz>("eq_mid_hz"),
    json::field<&StripParams::eq_mid_q>("eq_mid_q"),
    json::field<&StripParams::eq_mid_db>("eq_mid_db"),
    json::field<&StripParams::eq_hmid_hz>("eq_hmid_hz"),
    json::field<&StripParams::eq_hmid_q>("eq_hmid_q"),
    json::field<&StripParams::eq_hmid_db>("eq_hmid_db"),
    json::field<&StripParams::eq_high_hz>("eq_high_hz"),
    json::field<&StripParams::eq_high_db>("eq_high_db"),
    json::field<&StripParams::hpf_hz>("hpf_hz"),
    json::field<&StripParams::lpf_hz>("lpf_hz"),
    json::field<&StripParams::reverb>("reverb"),
    json::field<&StripParams::chorus>("chorus"),
    json::field<&StripParams::reverb_add>("reverb_add"),
    json::field<&StripParams::chorus_add>("chorus_add"),
    json::field<&StripParams::output>("output"),
    json::field<&StripParams::fx_off>("fx_off"),
    json::field<&StripParams::eq_off>("eq_off"),
    json::field<&StripParams::fx>("fx"),
    json::field<&StripParams::fx_bypass>("fx_bypass"),
    json::field<&StripParams::rig>("rig"),
    json::field<&StripParams::eq_x_hz>("eq_x_hz"),
    json::field<&StripParams::eq_x_q>("eq_x_q"),
    json::field<&StripParams::eq_x_db>("eq_x_db"),
};
json::Form<StripParams> json_form(json::Of<StripParams>) {
  return json::record<"StripParams", strip_params_fields>();
}

// `fx` and `eq` are nested values with forms of their own, the curve's being the one at the end of
// this file.
constexpr json::Field<GroupParams> group_params_fields[] = {
    json::field<&GroupParams::gain_db>("gain_db"),
    json::field<&GroupParams::mute>("mute"),
    json::field<&GroupParams::fx_bypass>("fx_bypass"),
    json::field<&GroupParams::fx>("fx"),
    json::field<&GroupParams::eq>("eq"),
};
json::Form<GroupParams> json_form(json::Of<GroupParams>) {
  return json::record<"GroupParams", group_params_fields>();
}

json::Form<config::Groups> json_form(json::Of<config::Groups>) {
  // Reads into a vector first, because the number of groups in a file need not match the array's.
  // Until the whole list has been read, `groups` is left alone.
  return {[](json::Reader& in, config::Groups& groups) {
            std::vector<GroupParams> stored;
            if (!json::read_value(in, stored)) return false;
            // Brings the list to the array's length. If the array held 8 groups, a file with 3
            // would get 5 default ones behind them, and a file with 10 would lose its last 2.
            stored.resize(groups.size());
            // Relies on the resize before it: a longer list would be copied past the end of the
            // array. Groups that the file lacked are overwritten with defaults too, not kept from
            // before.
            std::ranges::copy(stored, groups.begin());
            return true;
          },
          [](json::Writer& out, const config::Groups& groups) {
            // Writes all the groups, so a shorter list from an older file has its full length
            // after the next save.
            json::write_value(out, std::vector(groups.begin(), groups.end()));
          }};
}

constexpr json::Field<FxParams> fx_params_fields[] = {
    json::field<&FxParams::reverb_return>("reverb_return"),
    json::field<&FxParams::reverb_room>("reverb_room"),
    json::field<&FxParams::reverb_damp>("reverb_damp"),
    json::field<&FxParams::reverb_width>("reverb_width"),
    json::field<&FxParams::chorus_return>("chorus_return"),
    json::field<&FxParams::chorus_rate>("chorus_rate"),
    json::field<&FxParams::chorus_depth>("chorus_depth"),
    json::field<&FxParams::chorus_delay>("chorus_delay"),
};
json::Form<FxParams> json_form(json::Of<FxParams>) {
  return json::record<"FxParams", fx_params_fields>();
}

// `chain` and `rig` are stored along with the plain numbers, through the forms of their own types.
constexpr json::Field<StemFx> stem_fx_fields[] = {
    json::field<&StemFx::on>("on"),         json::field<&StemFx::comp>("comp"),
    json::field<&StemFx::thr_db>("thr_db"), json::field<&StemFx::ratio>("ratio"),
    json::field<&StemFx::reverb>("reverb"), json::field<&StemFx::chain>("chain"),
    json::field<&StemFx::rig>("rig"),
};
json::Form<StemFx> json_form(json::Of<StemFx>) {
  return json::record<"StemFx", stem_fx_fields>();
}

// The masks are stored as whole numbers, so the meaning of a bit is part of the file format:
// moving one would change the routing that saved files describe.
constexpr json::Field<SplitMap> split_map_fields[] = {
    json::field<&SplitMap::on>("on"),
    json::field<&SplitMap::family_mask>("family_mask"),
    json::field<&SplitMap::kit_mask>("kit_mask"),
    json::field<&SplitMap::melody_mask>("melody_mask"),
};
json::Form<SplitMap> json_form(json::Of<SplitMap>) {
  return json::record<"SplitMap", split_map_fields>();
}

// Stored by name and matched by position, so the list must follow the order of `ClickRoute`.
constexpr std::string_view click_route_names[] = {"Mixed", "Split", "Pair", "Device"};
json::Form<ClickRoute> json_form(json::Of<ClickRoute>) {
  return json::enumeration<ClickRoute, click_route_names>();
}

namespace {

// A curve as files hold it, with lists of any length.
struct CurveSaved {
  // Two separate lists, so a file may hold different numbers of gains and frequencies. No lengths
  // are compared while reading.
  std::vector<float> gains;
  std::vector<float> freqs;
};

// Neither list is required; one that the file lacks stays empty and is handed on so.
constexpr json::Field<CurveSaved> curve_saved_fields[] = {
    json::field<&CurveSaved::gains>("gains"),
    json::field<&CurveSaved::freqs>("freqs"),
};
// Found by the JSON templates although it is in an unnamed namespace, because that is also the
// namespace of its type.
json::Form<CurveSaved> json_form(json::Of<CurveSaved>) {
  return json::record<"CurveSaved", curve_saved_fields>();
}

}  // namespace

// Goes through `CurveSaved` both ways, which keeps the file's list lengths apart from those of the
// curve in memory.
json::Form<EqCurve> json_form(json::Of<EqCurve>) {
  return {[](json::Reader& in, EqCurve& curve) {
            CurveSaved saved;
            if (!json::read_value(in, saved)) return false;
            // The only place where the lists turn into a curve, so fitting them to the curve's own
            // bands is up to `from_saved`. It runs after a complete read, and `curve` is unchanged
            // if that failed.
            curve = EqCurve::from_saved(saved.gains, saved.freqs);
            return true;
          },
          [](json::Writer& out, const EqCurve& curve) {
            // Copies every gain and frequency of the curve, so the file gets both lists in full
            // even if the one it was read from had fewer entries.
            json::write_value(out, CurveSaved{.gains = {curve.gains.begin(), curve.gains.end()},
                                              .freqs = {curve.freqs.begin(), curve.freqs.end()}});
          }};
}

}  // namespace zov::synth
