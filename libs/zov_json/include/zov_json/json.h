// Whole documents in and out, and the forms of scalars, optionals, lists, arrays, tuples and maps.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "zov_json/form.h"
#include "zov_json/reader.h"
#include "zov_json/writer.h"

namespace zov::json {

// Keys that the text lacks keep their value in `defaults`.
template <class T>
Result<T> read(std::string_view text, T defaults = T{}) {
  // Reading goes straight into `defaults`, which then becomes the result. On failure it is dropped
  // half-filled and only the error goes back.
  Reader in(text);
  // `finish` turns down text left after the value, so "1 2" is an error and not 1. `error` may be
  // called here because both failures have recorded one.
  if (!read_value(in, defaults) || !in.finish()) return fail_with(in.error());
  return defaults;
}

template <class T>
std::string write(const T& value, Layout layout = Layout::compact) {
  Writer out(layout);
  write_value(out, value);
  return out.take();
}

// The empty `Of` argument selects the overload. Since it belongs to this namespace,
// argument-dependent lookup finds these forms even for standard types.
Form<bool> json_form(Of<bool>);
Form<std::uint8_t> json_form(Of<std::uint8_t>);
Form<std::uint16_t> json_form(Of<std::uint16_t>);
Form<std::uint32_t> json_form(Of<std::uint32_t>);
Form<std::uint64_t> json_form(Of<std::uint64_t>);
Form<std::int32_t> json_form(Of<std::int32_t>);
Form<std::int64_t> json_form(Of<std::int64_t>);
// A float that is not finite is written as 0, since no reader takes null for it.
Form<float> json_form(Of<float>);
Form<double> json_form(Of<double>);
Form<std::string> json_form(Of<std::string>);

namespace detail {

// Moves to element `index` of an array that must have it.
bool require_element(Reader& in, Reader::Items& items, std::size_t index, std::string_view expected);

// The fold runs from left to right and stops at the first failure. For two members it asks for
// element 0, reads it, asks for element 1, reads it, and then wants the closing bracket, so both a
// short and a long array fail.
template <class... Members>
bool read_members(Reader& in, std::string_view expected, Members&... members) {
  // One `Items` must serve the whole array, since it remembers whether the first element is still
  // to come.
  Reader::Items items;
  std::size_t index = 0;
  return in.begin_array(expected) &&
         ((require_element(in, items, index++, expected) && read_value(in, members)) && ...) &&
         in.end_array();
}

template <class... Members>
void write_members(Writer& out, const Members&... members) {
  out.begin_array();
  (write_value(out, members), ...);
  out.end_array();
}

template <class Sequence>
void write_elements(Writer& out, const Sequence& elements) {
  out.begin_array();
  // The element type is named, not deduced, so that a proxy, which some libraries'
  // `std::vector<bool>` hands out, is still written as the value it stands for.
  for (const auto& element : elements) write_value<typename Sequence::value_type>(out, element);
  out.end_array();
}

template <class Tuple>
Form<Tuple> tuple_form() {
  // These lambdas capture nothing, as they must to become the plain function pointers of `Form`.
  // `std::apply` takes pairs as well as tuples, so one builder serves both.
  return {[](Reader& in, Tuple& tuple) {
            const auto expected = "a tuple of size " + std::to_string(std::tuple_size_v<Tuple>);
            return std::apply([&](auto&... members) { return read_members(in, expected, members...); },
                              tuple);
          },
          [](Writer& out, const Tuple& tuple) {
            std::apply([&](const auto&... members) { write_members(out, members...); }, tuple);
          }};
}

}  // namespace detail

template <class T>
Form<std::optional<T>> json_form(Of<std::optional<T>>) {
  return {[](Reader& in, std::optional<T>& value) {
            // Clears any default first, so that null really leaves the optional empty.
            value.reset();
            // No JSON value but null starts with n, so one character decides. At the end of the
            // text `peek` gives nothing, which is not equal to 'n', and the inner read reports the
            // error.
            return in.peek() == 'n' ? in.null("null") : read_value(in, value.emplace());
          },
          [](Writer& out, const std::optional<T>& value) { value ? write_value(out, *value) : out.null(); }};
}

template <class T>
Form<std::vector<T>> json_form(Of<std::vector<T>>) {
  return {[](Reader& in, std::vector<T>& list) {
            // A list in the text replaces the default list; the two are never joined.
            list.clear();
            if (!in.begin_array("a sequence")) return false;
            for (Reader::Items items; in.next_element(items);) {
              T element{};
              if (!read_value(in, element)) return false;
              list.push_back(std::move(element));
            }
            // `next_element` gives false both at the closing bracket and on an error, and only
            // `failed` tells them apart.
            return !in.failed();
          },
          detail::write_elements<std::vector<T>>};
}

template <class T, std::size_t N>
Form<std::array<T, N>> json_form(Of<std::array<T, N>>) {
  return {[](Reader& in, std::array<T, N>& array) {
            const auto expected = "an array of length " + std::to_string(N);
            if (!in.begin_array(expected)) return false;
            Reader::Items items;
            // The length must match exactly: with N = 3, "[1,2]" fails when i is 2, and a fourth
            // element fails in `end_array`. Elements are read in place, over whatever the array
            // already holds.
            for (std::size_t i = 0; i < N; ++i) {
              if (!detail::require_element(in, items, i, expected) || !read_value(in, array[i])) return false;
            }
            return in.end_array();
          },
          detail::write_elements<std::array<T, N>>};
}

template <class A, class B>
Form<std::pair<A, B>> json_form(Of<std::pair<A, B>>) {
  return detail::tuple_form<std::pair<A, B>>();
}

template <class... Members>
Form<std::tuple<Members...>> json_form(Of<std::tuple<Members...>>) {
  return detail::tuple_form<std::tuple<Members...>>();
}

// Of two entries with one key the later wins.
template <class T, class Less>
Form<std::map<std::string, T, Less>> json_form(Of<std::map<std::string, T, Less>>) {
  using Map = std::map<std::string, T, Less>;
  return {[](Reader& in, Map& map) {
            map.clear();
            if (!in.begin_object("a map")) return false;
            std::string key;
            for (Reader::Items items; in.next_key(items, key);) {
              auto& value = map[key];
              // A repeated key finds its earlier value here. Without this reset, a record that
              // leaves out some keys the second time would keep them from the first.
              value = T{};
              if (!in.colon() || !read_value(in, value)) return false;
            }
            return !in.failed();
          },
          [](Writer& out, const Map& map) {
            out.begin_object();
            // Members come out in the map's own order, set by `Less`, and not in the order in
            // which they were read.
            for (const auto& [key, value] : map) out.member(key, value);
            out.end_object();
          }};
}

}  // namespace zov::json
