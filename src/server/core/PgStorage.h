#pragma once
// Storage in PostgreSQL, shared by any number of vorrel-server instances: the same tables,
// migrations and statements as SqliteStorage, a small pool of connections per instance.
// Reads run in parallel on the pool (each a REPEATABLE READ snapshot); writes take turns, within
// the process and across instances (an advisory lock), so statistic sequences commit in order.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/core/Storage.h"

namespace vorrel::server {

class PgConnection;

class PgStorage : public Storage {
 public:
  // Connects `connections` times to `url` and migrates the schema. Throws std::runtime_error.
  PgStorage(const std::string& url, int connections);
  ~PgStorage() override;
  std::unique_ptr<StorageTransaction> Begin(bool write) override;
  std::unique_ptr<StorageTransaction> BeginFor(const std::string& scope) override;
  int SchemaVersion();

  // Holds, for this object's life, a lock that only one process can hold at a time; false when
  // another process holds it. An instance that keeps its ranks in memory alone takes it.
  bool LockSoleInstance();

  // A connection lent out for one transaction.
  class Lease {
   public:
    explicit Lease(PgStorage& storage);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PgConnection& Connection() { return *m_Connection; }

   private:
    PgStorage& m_Storage;
    PgConnection* m_Connection;
  };

 private:
  void Migrate();
  std::mutex m_WriteTurn;
  std::mutex m_PoolMutex;
  std::condition_variable m_PoolFree;
  std::vector<std::unique_ptr<PgConnection>> m_Connections;
  std::vector<PgConnection*> m_Free;
  std::unique_ptr<PgConnection> m_SoleLock;
  std::string m_Url;
};

}  // namespace vorrel::server
