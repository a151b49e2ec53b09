#pragma once
// One PostgreSQL connection (libpq) with the same statement interface as SqliteDb: the storage's
// SQL with `?` parameters is turned into `$1..$n` and prepared once per connection; values travel
// as parameters, never inside the SQL text.
#include <libpq-fe.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorrel::server {

class PgStatement {
 public:
  struct Prepared {
    std::string name, sql;
    bool ready = false;
  };
  PgStatement(PGconn* conn, Prepared& prepared) : m_Conn(conn), m_Prepared(prepared) {}
  ~PgStatement() { PQclear(m_Result); }
  PgStatement(const PgStatement&) = delete;
  PgStatement& operator=(const PgStatement&) = delete;

  PgStatement& Bind(int64_t v) { return Add(std::to_string(v), kInt8); }
  PgStatement& Bind(const std::string& v) { return Add(v, kText); }
  PgStatement& Bind(const std::optional<std::string>& v) { return Add(v, kText); }
  PgStatement& Bind(const std::optional<int64_t>& v) {
    return Add(v ? std::optional<std::string>(std::to_string(*v)) : std::nullopt, kInt8);
  }
  template <typename... T>
  PgStatement& BindAll(const T&... values) {
    (Bind(values), ...);
    return *this;
  }
  bool Step();  // next row; false when done
  int Run();    // runs it; the number of rows changed
  int64_t Int(int col) const;
  bool IsNull(int col) const { return PQgetisnull(m_Result, m_Row, col) != 0; }
  std::string Text(int col) const {
    return std::string(PQgetvalue(m_Result, m_Row, col), static_cast<size_t>(PQgetlength(m_Result, m_Row, col)));
  }
  std::optional<std::string> OptText(int col) const {
    return IsNull(col) ? std::nullopt : std::optional<std::string>(Text(col));
  }
  std::optional<int64_t> OptInt(int col) const {
    return IsNull(col) ? std::nullopt : std::optional<int64_t>(Int(col));
  }

 private:
  static constexpr Oid kInt8 = 20, kText = 25;
  PgStatement& Add(std::optional<std::string> value, Oid type) {
    m_Values.push_back(std::move(value));
    m_Types.push_back(type);
    return *this;
  }
  void Execute();

  PGconn* m_Conn;
  Prepared& m_Prepared;
  std::vector<std::optional<std::string>> m_Values;
  std::vector<Oid> m_Types;
  PGresult* m_Result = nullptr;
  int m_Row = -1;
};

class PgConnection {
 public:
  // Connects to `url` (postgresql://...). Throws std::runtime_error when it cannot.
  explicit PgConnection(const std::string& url);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  PgStatement Prepare(const char* sql);
  void Exec(const char* sql);  // statements without parameters only
  // False when the connection broke; Reset() connects again.
  bool Healthy() const { return PQstatus(m_Conn) == CONNECTION_OK; }
  void Reset();

  // Every write transaction of every instance takes one advisory lock first, so writes commit in
  // the order of their sequence numbers, as on one SQLite file.
  void Begin(bool write);
  // A write that waits only for writes of the same scope (an advisory lock on the scope's hash;
  // the two-key lock space never meets the single-key locks above).
  void BeginScoped(const std::string& scope);
  void LockScope(const std::string& scope);
  static constexpr const char* kShareRow = " FOR SHARE";
  void Commit() { Exec("COMMIT"); }
  void Rollback() noexcept;
  int64_t NextStatisticSeq(int64_t last);

 private:
  PGconn* m_Conn = nullptr;
  std::unordered_map<const char*, PgStatement::Prepared> m_Cache;  // keyed by the statement's literal
};

// `?` placeholders (outside quotes) as `$1`, `$2`, ...
std::string NumberPlaceholders(const char* sql);
// True for a postgresql:// or postgres:// URL.
bool IsPostgresUrl(const std::string& text);

}  // namespace vorrel::server
