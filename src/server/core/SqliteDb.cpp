/*
 * Runs statements over SQLite's C interface and turns its error codes into std::runtime_error. The
 * connection prepares each text once and keeps the result until it closes; a SqliteStatement only
 * borrows it, so two live ones for the same text would disturb each other.
 */
#include "server/core/SqliteDb.h"

#include <stdexcept>

namespace vorrel::server {

namespace {
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}
}  // namespace

SqliteStatement& SqliteStatement::Check(int rc) {
  if (rc != SQLITE_OK) Fail(m_Db, "binding a statement parameter");
  return *this;
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(m_Stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(m_Db, "running a statement");
}

// sqlite3_changes reports the latest INSERT, UPDATE or DELETE, so the result means nothing after a
// SELECT.
int SqliteStatement::Run() {
  while (Step()) {
  }
  return sqlite3_changes(m_Db);
}

SqliteDb::SqliteDb(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle; its message must be copied before closing frees
    // it.
    std::string message = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
    sqlite3_close(m_Db);
    m_Db = nullptr;
    throw std::runtime_error("opening " + path + ": " + message);
  }
  sqlite3_busy_timeout(m_Db, 5000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=FULL");
  Exec("PRAGMA foreign_keys=ON");
}

SqliteDb::~SqliteDb() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  for (auto& [sql, stmt] : m_Cache) sqlite3_finalize(stmt);
  sqlite3_close(m_Db);
}

SqliteStatement SqliteDb::Prepare(const char* sql) {
  auto it = m_Cache.find(sql);
  if (it == m_Cache.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_Db, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail(m_Db, std::string("preparing ") + sql);
    it = m_Cache.emplace(sql, stmt).first;
  }
  return SqliteStatement(m_Db, it->second);
}

void SqliteDb::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(std::string(sql) + ": " + message);
  }
}

}  // namespace vorrel::server
