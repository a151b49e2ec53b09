#include "server/core/PgStorage.h"

#include <ctime>

#include "server/core/Migrations.h"
#include "server/core/PgConnection.h"
#include "server/core/SqlTransaction.h"

namespace vorrel::server {

namespace {

// The lease comes first so that the transaction ends (commit or rollback) before the connection
// goes back to the pool.
class PgTransaction : private PgStorage::Lease, public SqlTransaction<PgConnection> {
 public:
  PgTransaction(PgStorage& storage, std::unique_lock<std::mutex> turn, bool write, const std::string* scope = nullptr)
      : PgStorage::Lease(storage), SqlTransaction<PgConnection>(std::move(turn), Connection(), write, scope) {}
};

}  // namespace

PgStorage::Lease::Lease(PgStorage& storage) : m_Storage(storage) {
  std::unique_lock lock(storage.m_PoolMutex);
  // Waits without a time limit, so a thread that already holds a lease must not take another: with
  // a pool of one it would wait for itself.
  storage.m_PoolFree.wait(lock, [&] { return !storage.m_Free.empty(); });
  m_Connection = storage.m_Free.back();
  storage.m_Free.pop_back();
}

PgStorage::Lease::~Lease() {
  // Reconnecting happens before the pool mutex is taken, so a slow server does not hold up other
  // leases.
  if (!m_Connection->Healthy()) m_Connection->Reset();  // the next transaction may find the server back
  std::lock_guard lock(m_Storage.m_PoolMutex);
  m_Storage.m_Free.push_back(m_Connection);
  m_Storage.m_PoolFree.notify_one();
}

PgStorage::PgStorage(const std::string& url, int connections) : m_Url(url) {
  // Zero or a negative count still opens one connection, which Migrate needs for its own lease.
  for (int i = 0; i < std::max(connections, 1); ++i) {
    m_Connections.push_back(std::make_unique<PgConnection>(url));
    m_Free.push_back(m_Connections.back().get());
  }
  Migrate();
}

// Defined here because the header only declares PgConnection, and destroying the unique_ptrs needs
// the full type.
PgStorage::~PgStorage() = default;

std::unique_ptr<StorageTransaction> PgStorage::Begin(bool write) {
  std::unique_lock<std::mutex> turn;
  // Taken before the lease, so waiting writers do not use up connections that reads could have.
  if (write) turn = std::unique_lock(m_WriteTurn);
  return std::make_unique<PgTransaction>(*this, std::move(turn), write);
}

std::unique_ptr<StorageTransaction> PgStorage::BeginFor(const std::string& scope) {
  return std::make_unique<PgTransaction>(*this, std::unique_lock<std::mutex>(), true, &scope);
}

int PgStorage::SchemaVersion() {
  Lease lease(*this);
  auto s = lease.Connection().Prepare("SELECT MAX(version) FROM schema_migrations");
  // MAX over an empty table gives one row holding NULL, hence the null check and version 0.
  return s.Step() && !s.IsNull(0) ? static_cast<int>(s.Int(0)) : 0;
}

bool PgStorage::LockInstance(Ranks ranks, const std::string& name, std::string* holder) {
  auto connection = std::make_unique<PgConnection>(m_Url);
  // Others find this instance by the connection's name while it holds the lock.
  connection->Prepare("SELECT set_config('application_name', ?, false)").Bind(name.substr(0, 63)).Step();
  // One key, two modes: instances sharing ranks hold it shared, alongside one another; an
  // instance with ranks in memory holds it alone, so neither kind starts beside the other.
  auto s = connection->Prepare(ranks == Ranks::InMemory ? "SELECT pg_try_advisory_lock(72048002)"
                                                        : "SELECT pg_try_advisory_lock_shared(72048002)");
  if (s.Step() && s.Text(0) == "t") {
    m_SoleLock = std::move(connection);
    return true;
  }
  if (holder) {
    auto who = connection->Prepare(
        "SELECT COALESCE(a.application_name, ''), a.pid FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
        "WHERE l.locktype = 'advisory' AND l.classid = 0 AND l.objid = 72048002 AND l.granted "
        "ORDER BY l.mode = 'ExclusiveLock' DESC, a.backend_start LIMIT 1");
    *holder = who.Step() ? "\"" + who.Text(0) + "\", pid " + who.Text(1) + " on the database server"
                         : "an instance that has just stopped";
  }
  return false;
}

void PgStorage::Migrate() {
  Lease lease(*this);
  PgConnection& db = lease.Connection();
  // Instances starting together migrate one after the other: the check is inside the lock, and
  // PostgreSQL changes the schema inside the transaction.
  db.Exec("BEGIN; SELECT pg_advisory_xact_lock(72048000)");
  try {
    db.Exec("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)");
    int64_t current = 0;
    {
      auto s = db.Prepare("SELECT MAX(version) FROM schema_migrations");
      if (s.Step() && !s.IsNull(0)) current = s.Int(0);
    }
    for (const auto& migration : Migrations()) {
      // A database at version 3 runs only steps 4 and 5.
      if (migration.version <= current) continue;
      for (const char* statement : migration.statements) db.Exec(statement);
      // Recorded in the same transaction as the step itself, so a failure leaves neither behind.
      db.Prepare("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)")
          .BindAll(static_cast<int64_t>(migration.version), static_cast<int64_t>(std::time(nullptr)))
          .Run();
    }
    // The write sequence is shared by every instance; it starts after any rows already there.
    bool missing = false;
    {
      auto s = db.Prepare("SELECT to_regclass('statistic_seq') IS NULL");
      missing = s.Step() && s.Text(0) == "t";
    }
    if (missing) {
      db.Exec("CREATE SEQUENCE statistic_seq");
      // With false as the last argument, nextval returns the set number itself: a highest
      // reached_seq of 41 gives 42 next, and an empty table gives 1.
      db.Exec("SELECT setval('statistic_seq', COALESCE((SELECT MAX(reached_seq) FROM player_statistics), 0) + 1, false)");
    }
    db.Commit();
  } catch (...) {
    db.Rollback();
    throw;
  }
}

}  // namespace vorrel::server
