#pragma once
// Storage in one SQLite file: WAL journal, synchronous FULL (a committed transaction is on disk
// before the reply goes out), numbered migrations applied on open. One connection; transactions
// take turns on it. Other processes (the admin commands) may use the same file meanwhile.
#include <memory>
#include <mutex>
#include <string>

#include "server/core/Storage.h"

struct sqlite3;

namespace vorrel::server {

class SqliteDb;

class SqliteStorage : public Storage {
 public:
  // Opens (creating when missing) the file and migrates it. Throws std::runtime_error on failure.
  explicit SqliteStorage(const std::string& path);
  ~SqliteStorage() override;
  std::unique_ptr<StorageTransaction> Begin(bool write) override;
  int SchemaVersion();

 private:
  void Migrate();
  std::mutex m_Mutex;
  std::unique_ptr<SqliteDb> m_Db;
};

}  // namespace vorrel::server
