// The core without HTTP, as the game embeds it: the same calls through ServerCore::Handle, and
// the schema migrations recorded once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "server/core/Migrations.h"
#include "server/ServerProcess.h"
#include "server/core/PgStorage.h"
#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"

using namespace vorrel::server;

namespace {

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-core-test-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

ServerSettings TestSettings() {
  ServerSettings s;
  s.platformKey = "core-test-key";
  s.rateLimitPerSecond = 0;
  return s;
}

}  // namespace

TEST(ServerCore, HandlesCallsInProcess) {
  TempDir dir;
  ServerCore core(TestSettings(), std::make_unique<SqliteStorage>(dir.path + "/vorrel.db"));
  Reply login = core.Handle("/v1/login/custom-id", R"({"customId": "embedded", "createAccount": true})", {});
  ASSERT_EQ(login.status, 200);
  RequestContext me{login.body["sessionTicket"], false};
  EXPECT_EQ(core.Handle("/v1/statistics/update", R"({"statistics": [{"name": "HighScore", "value": 42}]})", me).status, 200);
  Reply around = core.Handle("/v1/leaderboard/around", R"({"statisticName": "HighScore"})", me);
  EXPECT_EQ(around.body["entries"][0]["value"], 42);
  // The limits hold without the HTTP front too; the test clock is for loopback test servers only.
  EXPECT_EQ(core.Handle("/v1/data/update", std::string(70000, ' '), me).body["error"], 1105);
  EXPECT_EQ(core.Handle("/v1/test/clock", R"({"offsetSeconds": 86400})", {"", true}).body["error"], 1108);
  EXPECT_EQ(core.Handle("/v1/leaderboard/around", R"({"statisticName": "HighScore"})", {}).body["error"], 1100);
}

TEST(ServerCore, MigrationsRunOnceAndAreRecorded) {
  TempDir dir;
  std::string file = dir.path + "/vorrel.db";
  const int latest = Migrations().back().version;
  EXPECT_EQ(SqliteStorage(file).SchemaVersion(), latest);
  {
    ServerCore core(TestSettings(), std::make_unique<SqliteStorage>(file));
    core.Handle("/v1/login/custom-id", R"({"customId": "kept", "createAccount": true})", {});
  }
  SqliteStorage again(file);  // a second open applies nothing and keeps the data
  EXPECT_EQ(again.SchemaVersion(), latest);
  auto tx = again.Begin(false);
  EXPECT_TRUE(tx->FindAccountByCustomId("kept").has_value());
  EXPECT_THROW(ServerCore(ServerSettings{}, std::make_unique<SqliteStorage>(dir.path + "/other.db")), std::runtime_error);
}

// The same on PostgreSQL (server.postgres), and the lock that keeps a second instance off a
// database whose ranks live in one process's memory.
TEST(ServerCore, PostgresMigratesOnceAndAdmitsOneInMemoryInstance) {
  std::string base = servertest::TestPgUrl();
  if (base.empty()) GTEST_SKIP() << "needs PostgreSQL (ctest -R server.postgres)";
  std::string name = "vorrel_core_" + std::to_string(getpid());
  ASSERT_TRUE(servertest::RunSql(base, "CREATE DATABASE " + name));
  std::string url = servertest::WithDatabase(base, name);
  {
    const int latest = Migrations().back().version;
    {
      PgStorage first(url, 2);
      EXPECT_EQ(first.SchemaVersion(), latest);
      ServerCore core(TestSettings(), std::make_unique<PgStorage>(url, 2));
      core.Handle("/v1/login/custom-id", R"({"customId": "kept", "createAccount": true})", {});
    }
    PgStorage one(url, 2), two(url, 2);
    EXPECT_EQ(two.SchemaVersion(), latest);
    EXPECT_TRUE(one.Begin(false)->FindAccountByCustomId("kept").has_value());
    EXPECT_TRUE(one.LockSoleInstance());
    EXPECT_FALSE(two.LockSoleInstance());
    {
      PgStorage three(url, 2);
      EXPECT_FALSE(three.LockSoleInstance());
    }
  }
  PgStorage after(url, 2);  // the holder is gone: the lock is free again
  EXPECT_TRUE(after.LockSoleInstance());
  servertest::RunSql(base, "DROP DATABASE " + name + " WITH (FORCE)");
}
