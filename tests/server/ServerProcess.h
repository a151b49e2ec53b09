#pragma once
// The real vorrel-server, started for a test: its own temporary data folder and key file,
// 127.0.0.1 on a free port, killed with the test process (PR_SET_PDEATHSIG) and stopped by the
// destructor. Call() speaks HTTP to it over one keep-alive connection.
// With VORREL_TEST_PG_URL set (scripts/with-pg-redis, the ".postgres" CTest variant) each server
// gets a fresh PostgreSQL database instead of its SQLite file, and with VORREL_TEST_REDIS_URL
// also its ranks in Redis; a second server on the same folder uses the same database.
#include <sys/types.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace servertest {

using Json = nlohmann::json;

struct HttpReply {
  int status = 0;  // 0 when the request got no answer
  Json body;
};

class ServerProcess {
 public:
  // `dataDir` empty: a fresh temporary folder, removed at the end.
  explicit ServerProcess(std::vector<std::string> extraArgs = {}, std::string dataDir = "");
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts the server (again, on the same folder after Stop or Kill). Throws when it does not
  // report its port within 10 s.
  void Start();
  void Stop();  // SIGTERM, then wait
  void Kill();  // SIGKILL, then wait

  int Port() const { return m_Port; }
  pid_t Pid() const { return m_Pid; }
  const std::string& DataDir() const { return m_DataDir; }
  const std::string& Key() const { return m_Key; }
  // The options that select this server's storage, for the operator commands run next to it.
  std::vector<std::string> StorageArgs() const;
  std::string Log() const;  // what the server wrote to stderr

  HttpReply Call(const std::string& route, const Json& body, const std::string& ticket = "");
  HttpReply CallRaw(const std::string& route, const std::string& body, const std::string& ticket = "");
  HttpReply Get(const std::string& path);

 private:
  std::vector<std::string> m_Args;
  std::string m_DataDir, m_Key, m_DbUrl, m_DbName;
  bool m_OwnDir = false;
  pid_t m_Pid = -1;
  int m_Port = 0;
  std::unique_ptr<httplib::Client> m_Client;
};

// The path of the built program.
std::string ServerBinary();
// The PostgreSQL server the tests run against; empty when they run on SQLite.
std::string TestPgUrl();
// `url` with its database name replaced.
std::string WithDatabase(const std::string& url, const std::string& name);
// Runs one SQL statement without parameters on `url` (test set-up only); false on failure.
bool RunSql(const std::string& url, const std::string& sql);

}  // namespace servertest
