// The little of SQLite that the catalogue needs. Values reach a statement only as bound parameters.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <variant>

#include "zov_songdb/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zov::songdb::sqlite {

// NULL, an integer or a text.
using Value = std::variant<std::monostate, std::int64_t, std::string_view>;

// Each operation tells a failure as "PATH: SQLite's own text". A statement must not outlive its connection.
class Connection {
 public:
  enum class Access { write, read };
  // For writing, creates the file when it is not there. The connection belongs to the calling thread.
  static DbResult<Connection> open(std::string_view path, std::chrono::milliseconds lock_wait,
                                   Access access = Access::write);

  // Runs one or more statements that take no parameters.
  DbResult<> run(const char* sql) const;
  // Commits what `work` wrote, or rolls it all back.
  DbResult<> transaction(const std::function<DbResult<>()>& work) const;

 private:
  friend class Statement;
  struct Closer {
    void operator()(sqlite3* handle) const;
  };

  tl::unexpected<SongDbError> last_failure() const;

  std::string path_;
  std::unique_ptr<sqlite3, Closer> handle_;
};

class Statement {
 public:
  static DbResult<Statement> prepare(const Connection& connection, const char* sql);

  // Runs the statement with these values for ?1, ?2 and so on.
  DbResult<> execute(std::initializer_list<Value> parameters);
  DbResult<> execute(std::span<const Value> parameters);

  // Moves to the next row of a query; false after the last.
  DbResult<bool> next_row();
  // Nothing when the column holds another type. A text lasts until the next row.
  std::optional<std::string_view> text_if_any(int column) const;
  std::optional<std::int64_t> integer_if_any(int column) const;
  // These fail on another type.
  DbResult<std::string_view> text(int column) const;
  DbResult<std::optional<std::string_view>> text_or_null(int column) const;
  DbResult<std::int64_t> integer(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* handle) const;
  };

  Statement(const Connection& connection, sqlite3_stmt* handle) : connection_(&connection), handle_(handle) {}
  tl::unexpected<SongDbError> wrong_type(int column) const;

  const Connection* connection_;
  std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

// The answer to a query that gives one integer.
DbResult<std::int64_t> query_integer(const Connection& connection, const char* sql);

}  // namespace zov::songdb::sqlite
