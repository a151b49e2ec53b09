/*
 * Runs the server program as a child process and exchanges HTTP requests with it. The constructor
 * settles the folder, key file and database, then Start() forks the program, reads its port from
 * the child's stdout and builds the client that Call(), CallRaw() and Get() need. Stop() and
 * Kill() drop that client and reap the child; a positive m_Pid means a child not yet reaped.
 * Start() can then run again on the same folder, and the destructor ends the process before
 * removing what it used.
 */
#include "server/ServerProcess.h"

#include <fcntl.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace servertest {

std::string ServerBinary() { return VORREL_SERVER_BIN; }

std::string TestPgUrl() {
  const char* url = std::getenv("VORREL_TEST_PG_URL");
  return url ? url : "";
}

// Everything after the last slash is replaced, options included: "a/b/old" with "new" gives
// "a/b/new". Without a slash, npos + 1 wraps to 0 and the result is the name alone.
std::string WithDatabase(const std::string& url, const std::string& name) {
  return url.substr(0, url.rfind('/') + 1) + name;
}

bool RunSql(const std::string& url, const std::string& sql) {
  PGconn* conn = PQconnectdb(url.c_str());
  // PQfinish() is due even when the connection failed, so failure is carried in `ok` instead of
  // returning early.
  bool ok = PQstatus(conn) == CONNECTION_OK;
  if (ok) {
    PGresult* r = PQexec(conn, sql.c_str());
    ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
  }
  PQfinish(conn);
  return ok;
}

ServerProcess::ServerProcess(std::vector<std::string> extraArgs, std::string dataDir)
    : m_Args(std::move(extraArgs)), m_DataDir(std::move(dataDir)) {
  if (m_DataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-server-test-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_DataDir = pattern;
    m_OwnDir = true;
  }
  m_Key = "test-key-" + std::to_string(getpid());
  std::ofstream(m_DataDir + "/test.key") << m_Key << "\n";
  if (std::string base = TestPgUrl(); !base.empty()) {
    // A name left in the folder by an earlier server is taken over, which gives both the same
    // database. It is written only once the database exists.
    std::ifstream known(m_DataDir + "/test.dbname");
    if (!(known >> m_DbName)) {
      static int made = 0;
      // The process id keeps test processes running side by side apart, the counter the servers
      // within one: vorrel_test_4242_2 is the second made by process 4242.
      m_DbName = "vorrel_test_" + std::to_string(getpid()) + "_" + std::to_string(++made);
      if (!RunSql(base, "CREATE DATABASE " + m_DbName)) throw std::runtime_error("cannot create " + m_DbName);
      std::ofstream(m_DataDir + "/test.dbname") << m_DbName << "\n";
    }
    m_DbUrl = WithDatabase(base, m_DbName);
  }
  Start();
}

ServerProcess::~ServerProcess() {
  m_Client.reset();
  if (m_Pid > 0) Stop();
  if (m_OwnDir) {
    // FORCE ends connections still open to the database, which would otherwise make the drop fail.
    if (!m_DbName.empty()) RunSql(TestPgUrl(), "DROP DATABASE IF EXISTS " + m_DbName + " WITH (FORCE)");
    std::error_code ec;
    std::filesystem::remove_all(m_DataDir, ec);
  }
}

void ServerProcess::Start() {
  int out[2];
  // Close-on-exec keeps the pipe's own descriptors out of the started program; the copy dup2()
  // puts on stdout does not carry the flag and stays open.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args = {ServerBinary(), "--listen", "127.0.0.1:0", "--data-dir", m_DataDir,
                                   "--platform-key-file", m_DataDir + "/test.key", "--workers", "16"};
  for (auto& a : StorageArgs()) args.push_back(a);
  args.insert(args.end(), m_Args.begin(), m_Args.end());
  pid_t parent = getpid();
  m_Pid = fork();
  if (m_Pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl(). If it died before, the parent
    // id has already changed and the child leaves by itself.
    if (getppid() != parent) _exit(1);
    dup2(out[1], 1);
    // Appending keeps the output of earlier runs, so Log() covers every start on this folder.
    int err = open((m_DataDir + "/server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (err >= 0) dup2(err, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv() fails; _exit() skips the exit handlers and stdio buffers copied
    // from the test process.
    _exit(127);
  }
  // With the parent's write end closed, a server that dies early shows up as end of file instead
  // of using up the 10 s.
  close(out[1]);
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waiting for the whole line keeps a port from being read half-way: "host:43121" could arrive as
  // "host:43" first.
  while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  size_t colon = text.rfind(':');
  if (text.find("listening on") == std::string::npos || colon == std::string::npos) {
    Kill();
    throw std::runtime_error("vorrel-server did not start: " + text + Log());
  }
  m_Port = std::stoi(text.substr(colon + 1));
  m_Client = std::make_unique<httplib::Client>("127.0.0.1", m_Port);
  m_Client->set_keep_alive(true);
  m_Client->set_tcp_nodelay(true);
  m_Client->set_read_timeout(10, 0);
}

void ServerProcess::Stop() {
  m_Client.reset();
  if (m_Pid <= 0) return;
  kill(m_Pid, SIGTERM);
  for (int i = 0; i < 1000; ++i) {  // 10 s, then it is killed
    if (waitpid(m_Pid, nullptr, WNOHANG) == m_Pid) {
      // Once reaped, the id may be given to another process, so it must not be signalled again.
      m_Pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Kill();
}

void ServerProcess::Kill() {
  m_Client.reset();
  if (m_Pid <= 0) return;
  kill(m_Pid, SIGKILL);
  waitpid(m_Pid, nullptr, 0);
  m_Pid = -1;
}

std::vector<std::string> ServerProcess::StorageArgs() const {
  if (m_DbUrl.empty()) return {};
  std::vector<std::string> args = {"--db", m_DbUrl};
  if (const char* redis = std::getenv("VORREL_TEST_REDIS_URL"); redis && *redis) {
    args.push_back("--redis");
    args.push_back(std::string(redis) + "/" + m_DbName);  // the database's own key namespace
  }
  return args;
}

std::string ServerProcess::Log() const {
  std::ifstream in(m_DataDir + "/server.log");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

HttpReply ServerProcess::Call(const std::string& route, const Json& body, const std::string& ticket) {
  return CallRaw(route, body.dump(), ticket);
}

HttpReply ServerProcess::CallRaw(const std::string& route, const std::string& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("X-Session-Ticket", ticket);
  auto res = m_Client->Post(route.c_str(), headers, body, "application/json");
  if (!res) return {};
  // With exceptions off, a body that is not JSON becomes a discarded value, and the status can
  // still be checked.
  return {res->status, Json::parse(res->body, nullptr, false)};
}

HttpReply ServerProcess::Get(const std::string& path) {
  auto res = m_Client->Get(path.c_str());
  if (!res) return {};
  return {res->status, Json::parse(res->body, nullptr, false)};
}

}  // namespace servertest
