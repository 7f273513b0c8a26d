#include "zov_gui/memory.h"

#include <unordered_map>

namespace zov::gui {

struct Memory::Table {
  using Key = std::pair<Id, const char*>;
  struct Hash {
    std::size_t operator()(const Key& key) const { return key.first.value(); }
  };

  std::unordered_map<Key, Owned, Hash> values;
};

Memory::Memory() : table_(std::make_unique<Table>()) {}
Memory::~Memory() = default;

void* Memory::find(Id id, const char* type) const {
  const auto found = table_->values.find({id, type});
  return found == table_->values.end() ? nullptr : found->second.get();
}

void Memory::insert(Id id, const char* type, Owned value) {
  table_->values.emplace(Table::Key{id, type}, std::move(value));
}

void Memory::remove(Id id, const char* type) {
  table_->values.erase({id, type});
}

}  // namespace zov::gui
