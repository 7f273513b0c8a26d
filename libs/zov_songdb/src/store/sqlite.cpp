/*
 * Wraps SQLite's C calls so that handles free themselves and failures come back as values carrying
 * the database path. A connection is opened first, and statements are prepared on it; a statement
 * is then either executed with bound values or stepped row by row, with its columns read between
 * steps. Statements point back to their connection for its path and its last error, so the
 * connection must stay in place while they are used. Errors are taken from the handle right after
 * the call that failed, before another call can replace them.
 */
#include "store/sqlite.h"

#include <sqlite3.h>

#include "zov_base/file.h"
#include "zov_base/numeric.h"
#include "zov_base/overloaded.h"

namespace zov::songdb::sqlite {
namespace {

int bind(sqlite3_stmt* statement, int index, const Value& value) {
  return std::visit(Overloaded{
                        [&](std::monostate) { return sqlite3_bind_null(statement, index); },
                        [&](std::int64_t number) { return sqlite3_bind_int64(statement, index, number); },
                        [&](std::string_view text) {
                          // An empty view may point nowhere, which would bind NULL.
                          const char* bytes = text.empty() ? "" : text.data();
                          // SQLITE_STATIC makes SQLite keep the pointer and take no copy, so the
                          // caller's text must stay alive and unchanged until the statement has
                          // run.
                          return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC,
                                                     SQLITE_UTF8);
                        },
                    },
                    value);
}

}  // namespace

void Connection::Closer::operator()(sqlite3* handle) const {
  // SQLite refuses to close a connection that still has unfinalized statements, so those must be
  // destroyed first. Closing with a transaction open rolls it back, which is how a read snapshot
  // can end.
  sqlite3_close(handle);
}

DbResult<Connection> Connection::open(std::string_view path, std::chrono::milliseconds lock_wait,
                                      Access access) {
  const int flags =
      (access == Access::write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
      SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  Connection connection;
  // Set before anything can fail, since `last_failure` puts this path in its message.
  connection.path_ = path;
  // SQLite would stop at the NUL and open some other file.
  if (path.find('\0') != std::string_view::npos) {
    return fail_on(path, SongDbError::Kind::sqlite, sqlite3_errstr(SQLITE_CANTOPEN));
  }
  // A URI is SQLite's to read.
  const bool is_uri = path.starts_with("file:");
  // SQLite would wait for ever on a named pipe for something to write to it. A folder it refuses itself.
  if (const auto found = file_info(path); !is_uri && found && !found->is_file && !found->is_folder) {
    return fail_on(path, SongDbError::Kind::sqlite, not_a_file_reason());
  }
  // On Windows SQLite's default VFS refuses a path over about 1030 bytes and hands the system the rest as
  // they are written, which stops at 260 characters; its long-path VFS takes the form that no length stops.
  // Other systems have no such VFS.
  constexpr const char* long_path_vfs = "win32-longpath";
  const auto name = is_uri ? connection.path_ : system_path(path);
  const char* vfs = !is_uri && sqlite3_vfs_find(long_path_vfs) ? long_path_vfs : nullptr;
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &handle, flags, vfs);
  // Taken over before the status is looked at: SQLite usually hands out a handle even when opening
  // fails, and it must be closed. `last_failure` also reads the error from it.
  connection.handle_.reset(handle);
  if (status != SQLITE_OK) return connection.last_failure();
  // SQLite takes the wait as an int of milliseconds, so a longer one is capped. Zero means no
  // waiting: a locked file fails at once.
  sqlite3_busy_timeout(handle, saturate<int>(lock_wait.count()));
  return connection;
}

DbResult<> Connection::run(const char* sql) const {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return last_failure();
  return {};
}

DbResult<> Connection::transaction(const std::function<DbResult<>()>& work) const {
  // Each step runs only if the one before succeeded: a failed BEGIN skips `work`, and a failed
  // `work` skips COMMIT.
  auto outcome = run("BEGIN DEFERRED").and_then(work).and_then([&] { return run("COMMIT"); });
  // Autocommit is off only while a transaction is open, so this catches a failed `work` and a
  // COMMIT that left it open, but not a transaction that SQLite has already rolled back. The
  // result of ROLLBACK is dropped so that `outcome` keeps the first error.
  if (!sqlite3_get_autocommit(handle_.get())) run("ROLLBACK");
  return outcome;
}

tl::unexpected<SongDbError> Connection::last_failure() const {
  using Kind = SongDbError::Kind;
  const int code = sqlite3_errcode(handle_.get());
  const auto kind = code == SQLITE_BUSY || code == SQLITE_LOCKED     ? Kind::locked
                    : code == SQLITE_FULL || code == SQLITE_READONLY ? Kind::unwritable
                                                                     : Kind::sqlite;
  return fail_on(path_, kind, sqlite3_errmsg(handle_.get()));
}

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const {
  sqlite3_finalize(handle);
}

DbResult<Statement> Statement::prepare(const Connection& connection, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  // Only the first statement in `sql` is compiled; several at once have to go through
  // `Connection::run`.
  if (sqlite3_prepare_v2(connection.handle_.get(), sql, -1, &handle, nullptr) != SQLITE_OK) {
    return connection.last_failure();
  }
  return Statement(connection, handle);
}

DbResult<> Statement::execute(std::initializer_list<Value> parameters) {
  return execute(std::span(parameters.begin(), parameters.size()));
}

DbResult<> Statement::execute(std::span<const Value> parameters) {
  // A statement that has been stepped takes no new bindings until it is reset. The result is
  // ignored because it only repeats the error of the previous run.
  sqlite3_reset(handle_.get());
  int index = 0;
  for (const auto& value : parameters) {
    if (bind(handle_.get(), ++index, value) != SQLITE_OK) return connection_->last_failure();
  }
  // One step completes an INSERT that returns no rows.
  ZOV_TRY(next_row());
  return {};
}

DbResult<bool> Statement::next_row() {
  const int status = sqlite3_step(handle_.get());
  if (status != SQLITE_ROW && status != SQLITE_DONE) return connection_->last_failure();
  return status == SQLITE_ROW;
}

std::optional<std::string_view> Statement::text_if_any(int column) const {
  // The type must be asked before the value is fetched, as fetching a number as text would convert
  // it.
  if (sqlite3_column_type(handle_.get(), column) != SQLITE_TEXT) return std::nullopt;
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
  // The length is asked after the text, so that it counts the bytes of the UTF-8 form just
  // fetched. Taking it from SQLite also keeps a text with a NUL inside whole.
  return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_.get(), column)));
}

std::optional<std::int64_t> Statement::integer_if_any(int column) const {
  if (sqlite3_column_type(handle_.get(), column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(handle_.get(), column);
}

DbResult<std::string_view> Statement::text(int column) const {
  if (const auto value = text_if_any(column)) return *value;
  return wrong_type(column);
}

DbResult<std::optional<std::string_view>> Statement::text_or_null(int column) const {
  // Only NULL counts as nothing here; a number still fails in `text`.
  if (sqlite3_column_type(handle_.get(), column) == SQLITE_NULL) return std::nullopt;
  return ZOV_TRY(text(column));
}

DbResult<std::int64_t> Statement::integer(int column) const {
  if (const auto value = integer_if_any(column)) return *value;
  return wrong_type(column);
}

tl::unexpected<SongDbError> Statement::wrong_type(int column) const {
  return fail_on(
      connection_->path_, SongDbError::Kind::sqlite,
      fmt::format("a value of the wrong type in column {}", sqlite3_column_name(handle_.get(), column)));
}

DbResult<std::int64_t> query_integer(const Connection& connection, const char* sql) {
  auto query = ZOV_TRY(Statement::prepare(connection, sql));
  ZOV_TRY(query.next_row());
  return query.integer(0);
}

}  // namespace zov::songdb::sqlite
