/*
 * Runs SQL over one libpq connection and turns failed results into exceptions. Prepare finds or
 * creates the cached entry for a statement, the caller binds values in placeholder order, and the
 * first Step or Run sends them. A PgStatement refers to its connection's cache entry, so it must
 * not outlive the connection or a Reset.
 */
#include "server/core/PgConnection.h"

#include <cstdlib>
#include <stdexcept>

namespace vorrel::server {

namespace {

constexpr const char* kBeginWrite = "BEGIN; SELECT pg_advisory_xact_lock(72048001)";

// Frees the result only when it throws; on success the caller still owns it.
void CheckResult(PGconn* conn, PGresult* result, const std::string& what) {
  auto status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  std::string message = PQresultErrorMessage(result);
  PQclear(result);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  // A null result, as when libpq cannot send the command, has no message of its own, so the
  // connection's message is used.
  throw std::runtime_error(what + ": " + (message.empty() ? std::string(PQerrorMessage(conn)) : message));
}

}  // namespace

// "a = ? AND b = '?'" becomes "a = $1 AND b = '?'". A doubled quote inside a literal closes and
// reopens it, which leaves the state right.
std::string NumberPlaceholders(const char* sql) {
  std::string out;
  int n = 0;
  char quote = 0;
  for (const char* p = sql; *p; ++p) {
    if (quote) {
      if (*p == quote) quote = 0;
    } else if (*p == '\'' || *p == '"') {
      quote = *p;
    } else if (*p == '?') {
      out += '$' + std::to_string(++n);
      continue;
    }
    out += *p;
  }
  return out;
}

bool IsPostgresUrl(const std::string& text) {
  return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

void PgStatement::Execute() {
  if (!m_Prepared.ready) {
    // The parameter types of the first run are fixed here, so later uses of the same statement
    // must bind the same types.
    PGresult* r = PQprepare(m_Conn, m_Prepared.name.c_str(), m_Prepared.sql.c_str(), static_cast<int>(m_Types.size()),
                            m_Types.data());
    CheckResult(m_Conn, r, "preparing " + m_Prepared.sql);
    PQclear(r);
    m_Prepared.ready = true;
  }
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const auto& v : m_Values) {
    // A null pointer sends SQL NULL, while an empty string stays an empty string. The pointers
    // refer into m_Values, which must not change before the call below.
    values.push_back(v ? v->c_str() : nullptr);
    lengths.push_back(v ? static_cast<int>(v->size()) : 0);
  }
  m_Result = PQexecPrepared(m_Conn, m_Prepared.name.c_str(), static_cast<int>(values.size()), values.data(),
                            lengths.data(), nullptr, 0);
  PGresult* r = m_Result;
  // Cleared during the check because CheckResult frees a failed result, and the destructor would
  // free it again.
  m_Result = nullptr;
  CheckResult(m_Conn, r, "running " + m_Prepared.sql);
  m_Result = r;
}

bool PgStatement::Step() {
  if (!m_Result) Execute();
  // m_Row starts at -1, so a two-row result gives true for rows 0 and 1, then false.
  return ++m_Row < PQntuples(m_Result);
}

int PgStatement::Run() {
  if (!m_Result) Execute();
  return std::atoi(PQcmdTuples(m_Result));
}

// NULL reads as 0 here; OptInt tells the two apart.
int64_t PgStatement::Int(int col) const { return std::strtoll(PQgetvalue(m_Result, m_Row, col), nullptr, 10); }

PgConnection::PgConnection(const std::string& url) {
  m_Conn = PQconnectdb(url.c_str());
  if (PQstatus(m_Conn) != CONNECTION_OK) {
    std::string message = PQerrorMessage(m_Conn);
    // The destructor does not run when a constructor throws, so the handle is released here.
    PQfinish(m_Conn);
    m_Conn = nullptr;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw std::runtime_error("connecting to PostgreSQL: " + message);  // the URL may hold a password
  }
  Exec("SET client_min_messages = warning");
}

PgConnection::~PgConnection() { PQfinish(m_Conn); }

void PgConnection::Reset() {
  PQreset(m_Conn);
  m_Cache.clear();  // prepared statements belong to the old server session
  if (Healthy()) PQclear(PQexec(m_Conn, "SET client_min_messages = warning"));
}

PgStatement PgConnection::Prepare(const char* sql) {
  // The lookup compares addresses, not text, so pass string literals and never a reused buffer.
  auto it = m_Cache.find(sql);
  if (it == m_Cache.end())
    it = m_Cache.emplace(sql, PgStatement::Prepared{"s" + std::to_string(m_Cache.size()), NumberPlaceholders(sql)})
             .first;
  return PgStatement(m_Conn, it->second);
}

void PgConnection::Exec(const char* sql) {
  PGresult* r = PQexec(m_Conn, sql);
  CheckResult(m_Conn, r, sql);
  PQclear(r);
}

void PgConnection::Begin(bool write) {
  Exec(write ? kBeginWrite : "BEGIN ISOLATION LEVEL REPEATABLE READ");
}

void PgConnection::BeginScoped(const std::string& scope) {
  Exec("BEGIN");
  LockScope(scope);
}

void PgConnection::LockScope(const std::string& scope) {
  // Two scopes with the same hash merely wait for each other. The lock is released when the
  // transaction ends.
  auto s = Prepare("SELECT pg_advisory_xact_lock(1, hashtext(?))");
  s.BindAll(scope);
  s.Step();
}

void PgConnection::Rollback() noexcept { PQclear(PQexec(m_Conn, "ROLLBACK")); }

int64_t PgConnection::NextStatisticSeq(int64_t) {
  // A rolled-back transaction does not give its number back, so the sequence can have gaps.
  auto s = Prepare("SELECT nextval('statistic_seq')");
  if (!s.Step()) throw std::runtime_error("statistic_seq gave no value");
  return s.Int(0);
}

}  // namespace vorrel::server
