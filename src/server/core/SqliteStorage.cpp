/*
 * Hands out transactions on a single SQLite connection, one at a time, and brings the schema up to
 * date on opening. Begin moves the held mutex into the transaction, so a thread that asks for a
 * second one, or for SchemaVersion, before destroying the first blocks itself.
 */
#include "server/core/SqliteStorage.h"

#include <ctime>

#include "server/core/Migrations.h"
#include "server/core/SqlTransaction.h"
#include "server/core/SqliteDb.h"

namespace vorrel::server {

SqliteStorage::SqliteStorage(const std::string& path) : m_Db(std::make_unique<SqliteDb>(path)) { Migrate(); }

SqliteStorage::~SqliteStorage() = default;

std::unique_ptr<StorageTransaction> SqliteStorage::Begin(bool write) {
  return std::make_unique<SqlTransaction<SqliteDb>>(std::unique_lock(m_Mutex), *m_Db, write);
}

int SqliteStorage::SchemaVersion() {
  std::lock_guard lock(m_Mutex);
  auto s = m_Db->Prepare("SELECT MAX(version) FROM schema_migrations");
  return s.Step() && !s.IsNull(0) ? static_cast<int>(s.Int(0)) : 0;
}

void SqliteStorage::Migrate() {
  std::lock_guard lock(m_Mutex);
  m_Db->Exec("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)");
  for (const auto& migration : Migrations()) {
    // Another process may migrate the same file at the same time: the check is inside the lock.
    m_Db->Exec("BEGIN IMMEDIATE");
    try {
      bool applied = false;
      {
        auto s = m_Db->Prepare("SELECT MAX(version) FROM schema_migrations");
        // Compares with the highest version applied: with 3 stored, 1 to 3 are skipped and 4 runs.
        // Migrations must therefore be listed in ascending order.
        applied = s.Step() && !s.IsNull(0) && s.Int(0) >= migration.version;
      }
      if (!applied) {
        for (const char* statement : migration.statements) m_Db->Exec(statement);
        m_Db->Prepare("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)")
            .BindAll(static_cast<int64_t>(migration.version), static_cast<int64_t>(std::time(nullptr)))
            .Run();
      }
      m_Db->Exec("COMMIT");
    } catch (...) {
      // Bypasses Exec, which could throw and replace the error being handled.
      sqlite3_exec(m_Db->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

}  // namespace vorrel::server
