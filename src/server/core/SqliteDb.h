#pragma once
// A thin layer over one SQLite connection: cached prepared statements with positional binding.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace vorrel::server {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : m_Db(db), m_Stmt(stmt) {}
  ~SqliteStatement() {
    sqlite3_reset(m_Stmt);
    sqlite3_clear_bindings(m_Stmt);
  }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int64_t v) { return Check(sqlite3_bind_int64(m_Stmt, ++m_Index, v)); }
  SqliteStatement& Bind(const std::string& v) {
    return Check(sqlite3_bind_text(m_Stmt, ++m_Index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  }
  SqliteStatement& Bind(const std::optional<std::string>& v) {
    return v ? Bind(*v) : Check(sqlite3_bind_null(m_Stmt, ++m_Index));
  }
  SqliteStatement& Bind(const std::optional<int64_t>& v) {
    return v ? Bind(*v) : Check(sqlite3_bind_null(m_Stmt, ++m_Index));
  }
  template <typename... T>
  SqliteStatement& BindAll(const T&... values) {
    (Bind(values), ...);
    return *this;
  }
  // Next row; false when done.
  bool Step();
  // Runs to completion; the number of rows changed.
  int Run();
  int64_t Int(int col) const { return sqlite3_column_int64(m_Stmt, col); }
  bool IsNull(int col) const { return sqlite3_column_type(m_Stmt, col) == SQLITE_NULL; }
  std::string Text(int col) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_Stmt, col))) : std::string();
  }
  std::optional<std::string> OptText(int col) const {
    return IsNull(col) ? std::nullopt : std::optional<std::string>(Text(col));
  }
  std::optional<int64_t> OptInt(int col) const {
    return IsNull(col) ? std::nullopt : std::optional<int64_t>(Int(col));
  }

 private:
  SqliteStatement& Check(int rc);
  sqlite3* m_Db;
  sqlite3_stmt* m_Stmt;
  int m_Index = 0;
};

class SqliteDb {
 public:
  explicit SqliteDb(const std::string& path);
  ~SqliteDb();
  SqliteStatement Prepare(const char* sql);
  void Exec(const char* sql);
  sqlite3* Handle() const { return m_Db; }

  // Transactions: a write takes the file's write lock at once (BEGIN IMMEDIATE).
  void Begin(bool write) { Exec(write ? "BEGIN IMMEDIATE" : "BEGIN"); }
  void BeginScoped(const std::string&) { Begin(true); }  // one writer at a time anyway
  void LockScope(const std::string&) {}
  static constexpr const char* kShareRow = "";
  void Commit() { Exec("COMMIT"); }
  void Rollback() noexcept { sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr); }
  // Writes take turns in one process, so the process counts the sequence itself.
  int64_t NextStatisticSeq(int64_t last) { return last + 1; }

 private:
  sqlite3* m_Db = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> m_Cache;  // keyed by the statement's literal
};

}  // namespace vorrel::server
