// The host's bookings, as planner.json keeps them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/data_file.h"

namespace zov::planner {

struct Task {
  std::string text;
  bool done = false;

  bool operator==(const Task&) const = default;
};

struct Job {
  std::uint64_t id = 0;
  std::string date;  // "2025-03-07": padded, so that byte order is calendar order
  std::string time;  // as typed
  std::string client;
  std::string place;
  std::vector<Task> tasks;
  std::string note;

  bool operator==(const Job&) const = default;
};

// Where the weather forecast is for.
struct Place {
  std::string name;
  double lat = 0;  // degrees
  double lon = 0;

  bool operator==(const Place&) const = default;
};

struct Store {
  std::vector<Job> jobs;
  std::optional<Place> place;
  std::uint64_t next_id = 0;

  bool operator==(const Store&) const = default;
};

// Both give positions in `jobs`, ordered by the texts of date and time; equal ones keep their order.
std::vector<std::size_t> jobs_on_day(std::span<const Job> jobs, std::string_view date);
std::vector<std::size_t> coming_jobs(std::span<const Job> jobs, std::string_view today);

config::DataFile store_file(const std::optional<std::string>& data_folder);
// Only the first call for a file reads it. A missing or damaged file leaves `store` as it is.
void load_store(config::DataFile& file, Store& store);
Result<> save_store(config::DataFile& file, const Store& store);

}  // namespace zov::planner
