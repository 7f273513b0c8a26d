// Values kept between frames, by id and type: one id can hold a value of each type.
#pragma once

#include <memory>
#include <utility>

#include "zov_gui/id.h"

namespace zov::gui {

// A reference stays good until its value is removed.
class Memory {
 public:
  Memory();
  ~Memory();

  template <class T>
  T* find(Id id) const {
    return static_cast<T*>(find(id, &tag<T>));
  }

  template <class T>
  T get(Id id, T absent = {}) const {
    const T* value = find<T>(id);
    return value ? *value : absent;
  }

  // The value, default-made at the first call.
  template <class T>
  T& at(Id id) {
    T* value = find<T>(id);
    return value ? *value : insert(id, new T());
  }

  template <class T>
  T& set(Id id, T value) {
    T* old = find<T>(id);
    return old ? *old = std::move(value) : insert(id, new T(std::move(value)));
  }

  template <class T>
  void remove(Id id) {
    remove(id, &tag<T>);
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Table;

  // Its address stands for the type.
  template <class T>
  static inline char tag = 0;

  template <class T>
  T& insert(Id id, T* value) {
    insert(id, &tag<T>, Owned(value, [](void* erased) { delete static_cast<T*>(erased); }));
    return *value;
  }

  void* find(Id id, const char* type) const;
  void insert(Id id, const char* type, Owned value);
  void remove(Id id, const char* type);

  std::unique_ptr<Table> table_;
};

}  // namespace zov::gui
