// vorrel-sim against a running vorrel-server (--server): scenarios whose rounds a real server
// judges as the in-process backend does give the same outputs. (Rounds whose score a scenario
// sets by hand, or whose shots the simulator fires past the input, do not replay on a real
// server: those scenarios stay with the in-process backend.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunCommand.h"
#include "server/ServerProcess.h"

namespace {

using servertest::Json;
using servertest::ServerProcess;

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str(), nullptr, false);
}

// The member at a dotted path ("server.data"), or null.
Json Member(const Json& out, const std::string& path) {
  const Json* at = &out;
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '.');) {
    if (!at->is_object() || !at->contains(part)) return nullptr;
    at = &(*at)[part];
  }
  return *at;
}

TEST(SimAgainstServer, TournamentScenariosGiveTheEmbeddedOutputs) {
  const std::filesystem::path scenarios = std::filesystem::path(VORREL_SOURCE_DIR) / "tests" / "scenarios";
  for (const char* name : {"tm_no_ticket_is_practice", "tm_pause_past_limit", "tm_lobby_weakest_round"}) {
    SCOPED_TRACE(name);
    ServerProcess server({"--rate-limit", "0", "--test-clock", "--quiet"});
    const std::filesystem::path key = std::filesystem::path(server.DataDir()) / "sim.key";
    std::ofstream(key) << server.Key() << "\n";
    std::string out;
    const std::string command = std::string(VORREL_SIM_BIN) + " --server http://127.0.0.1:" +
                                std::to_string(server.Port()) + " --platform-key-file " + key.string() + " " +
                                (scenarios / (std::string(name) + ".json")).string() + " 2>/dev/null";
    ASSERT_EQ(RunCommand(command, out), 0) << out;
    const Json output = Json::parse(out, nullptr, false);
    ASSERT_TRUE(output.is_object()) << out;
    const Json expected = ReadJson(scenarios / (std::string(name) + ".expect.json"));
    ASSERT_TRUE(expected.is_object());
    for (const auto& [member, value] : expected.items()) EXPECT_EQ(Member(output, member), value) << member;
  }
}

}  // namespace
