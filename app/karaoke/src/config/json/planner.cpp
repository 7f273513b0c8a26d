// The keys of planner.json.
#include "config/planner.h"

#include "config/json/forms.h"
#include "config/json/load_once.h"
#include "zov_json/record.h"

namespace zov::planner {

// Gives the planner's records their JSON keys and ties the store to its file on disk. The store is
// the outermost record and reaches the jobs, which in turn reach their tasks. A caller gets the
// file from store_file and hands it to load_store and save_store.
constexpr json::Field<Task> task_fields[] = {
    json::field<&Task::text>("text"),
    json::field<&Task::done>("done"),
};
json::Form<Task> json_form(json::Of<Task>) {
  return json::record<"Task", task_fields>();
}

constexpr json::Field<Job> job_fields[] = {
    json::field<&Job::id>("id"),         json::field<&Job::date>("date"),   json::field<&Job::time>("time"),
    json::field<&Job::client>("client"), json::field<&Job::place>("place"), json::field<&Job::tasks>("tasks"),
    json::field<&Job::note>("note"),
};
json::Form<Job> json_form(json::Of<Job>) {
  return json::record<"Job", job_fields>();
}

constexpr json::Field<Place> place_fields[] = {
    json::field<&Place::name>("name"),
    json::field<&Place::lat>("lat"),
    json::field<&Place::lon>("lon"),
};
json::Form<Place> json_form(json::Of<Place>) {
  return json::record<"Place", place_fields>();
}

// next_id is kept in the file beside the jobs; nothing here works it out again from the ids in
// use.
constexpr json::Field<Store> store_fields[] = {
    json::field<&Store::jobs>("jobs"),
    json::field<&Store::place>("place"),
    json::field<&Store::next_id>("next_id"),
};
json::Form<Store> json_form(json::Of<Store>) {
  return json::record<"Store", store_fields>();
}

config::DataFile store_file(const std::optional<std::string>& data_folder) {
  return config::DataFile::in_folder(data_folder, "planner.json");
}

// Returns nothing, so a caller cannot learn from it whether the store was filled.
void load_store(config::DataFile& file, Store& store) {
  config::load_once(file, store);
}

// Unlike loading, a failed save reaches the caller through the Result.
Result<> save_store(config::DataFile& file, const Store& store) {
  return file.save(json::write(store, json::Layout::pretty));
}

}  // namespace zov::planner
