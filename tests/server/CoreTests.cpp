// The core without HTTP, as the game embeds it: the same calls through ServerCore::Handle, and
// the schema migrations recorded once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunCommand.h"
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

// One instance with its ranks in memory, or any number sharing theirs in Redis: never the two
// kinds on one database, whichever starts first; the refused one learns who is in the way.
TEST(ServerCore, InstancesWithRanksInMemoryAndSharedRanksNeverMixOnADatabase) {
  const std::string base = servertest::TestPgUrl();
  if (base.empty()) GTEST_SKIP() << "needs PostgreSQL (ctest -R server.postgres)";
  const std::string name = "vorrel_mix_" + std::to_string(getpid());
  ASSERT_TRUE(servertest::RunSql(base, "CREATE DATABASE " + name));
  const std::string url = servertest::WithDatabase(base, name);
  using Ranks = PgStorage::Ranks;
  const struct {
    Ranks first, second;
    bool secondAdmitted;
  } cases[] = {
      {Ranks::Shared, Ranks::InMemory, false},
      {Ranks::InMemory, Ranks::Shared, false},
      {Ranks::Shared, Ranks::Shared, true},
      {Ranks::InMemory, Ranks::InMemory, false},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(int(c.first)) + "," + std::to_string(int(c.second));
    PgStorage one(url, 2), two(url, 2);
    ASSERT_TRUE(one.LockInstance(c.first, "first instance")) << label;
    std::string holder;
    EXPECT_EQ(two.LockInstance(c.second, "second instance", &holder), c.secondAdmitted) << label;
    if (!c.secondAdmitted) {
      EXPECT_NE(holder.find("\"first instance\""), std::string::npos) << label << ": " << holder;
    }
  }
  {
    // The program says so: a Redis instance while one with its ranks in memory holds the database.
    PgStorage inMemory(url, 2);
    ASSERT_TRUE(inMemory.LockInstance(Ranks::InMemory, "vorrel-server serve, ranks in memory"));
    const char* redis = std::getenv("VORREL_TEST_REDIS_URL");
    if (redis && *redis) {
      const std::filesystem::path key = std::filesystem::temp_directory_path() / (name + ".key");
      std::ofstream(key) << "mix-key\n";
      std::string out;
      const std::string command = "timeout 20 " + servertest::ServerBinary() + " --listen 127.0.0.1:0 --db " + url +
                                  " --redis " + redis + "/" + name + " --platform-key-file " + key.string() + " 2>&1";
      EXPECT_EQ(RunCommand(command, out), 1) << out;  // 124: it served beside the other
      EXPECT_NE(out.find("keeps its ranks in memory"), std::string::npos) << out;
      EXPECT_NE(out.find("vorrel-server serve, ranks in memory"), std::string::npos) << out;
      std::filesystem::remove(key);
    }
  }
  servertest::RunSql(base, "DROP DATABASE " + name + " WITH (FORCE)");
}
