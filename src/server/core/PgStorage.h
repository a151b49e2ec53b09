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

  // Where an instance keeps its ranks: in its own memory (then it must be the database's only
  // instance: another could not see its ranks change), or in a Redis that every instance shares.
  enum class Ranks { InMemory, Shared };
  // Takes this instance's place on the database for this object's life: one instance with its
  // ranks in memory, or any number that share their ranks, never the two kinds together. False
  // when the place is taken; `holder` then names an instance in the way ("the name it gave, pid N
  // on the database server"). `name` is how this one is named to others (who, where).
  bool LockInstance(Ranks ranks, const std::string& name, std::string* holder = nullptr);
  // LockInstance for an instance with its ranks in memory.
  bool LockSoleInstance() { return LockInstance(Ranks::InMemory, "vorrel-server"); }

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
