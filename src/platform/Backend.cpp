/*
 * Turns each backend request into a path and a JSON body and passes both, with the caller's
 * callback, to Call. The methods return nothing, so `reply` is how a caller learns the outcome; it
 * is moved along and not used here. Optional fields are left out of the body instead of being sent
 * with a placeholder value.
 */
#include "platform/Backend.h"

namespace engine {

using nlohmann::json;

void BackendService::LoginWithCustomId(const std::string& customId, bool createAccount, BackendCallback reply) {
  Call("/v1/login/custom-id", {{"customId", customId}, {"createAccount", createAccount}}, std::move(reply));
}

void BackendService::LoginWithPlatform(const std::string& titleId, const std::string& serverAuthCode,
                                       bool createAccount, BackendCallback reply) {
  Call("/v1/login/platform", {{"titleId", titleId}, {"serverAuthCode", serverAuthCode}, {"createAccount", createAccount}},
       std::move(reply));
}

void BackendService::LinkPlatform(const std::string& serverAuthCode, BackendCallback reply) {
  // `forceLink` is fixed at false; callers have no way to ask for a forced link.
  Call("/v1/account/link-platform", {{"serverAuthCode", serverAuthCode}, {"forceLink", false}}, std::move(reply));
}

void BackendService::UpdateDisplayName(const std::string& name, BackendCallback reply) {
  // The double braces matter: a list holding one key-value pair becomes the object {"displayName":
  // name}, while single braces would make the array ["displayName", name].
  Call("/v1/profile/display-name", {{"displayName", name}}, std::move(reply));
}

void BackendService::UpdateAvatarUrl(const std::string& url, BackendCallback reply) {
  Call("/v1/profile/avatar-url", {{"avatarUrl", url}}, std::move(reply));
}

void BackendService::GetPlayerProfile(const std::string& accountId, BackendCallback reply) {
  Call("/v1/profile/get", {{"accountId", accountId}}, std::move(reply));
}

void BackendService::UpdateStatistics(const std::vector<StatisticWrite>& statistics, BackendCallback reply) {
  // Made an array explicitly, because a default json value is null: with no statistics the body
  // carries [] and not null.
  json list = json::array();
  for (const StatisticWrite& s : statistics) {
    json one = {{"name", s.name}, {"value", s.value}};
    // A negative version means "none given" and the key is omitted; 0 is a real version and is
    // sent.
    if (s.version >= 0) one["version"] = s.version;
    list.push_back(std::move(one));
  }
  Call("/v1/statistics/update", {{"statistics", std::move(list)}}, std::move(reply));
}

// json::object() sends {} as the body, where a default-constructed json would be null.
void BackendService::GetStatistics(BackendCallback reply) { Call("/v1/statistics/get", json::object(), std::move(reply)); }

void BackendService::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                    BackendCallback reply) {
  Call("/v1/leaderboard/top",
       {{"statisticName", statistic}, {"startPosition", startPosition}, {"maxResultsCount", maxResults},
        {"showStatistics", true}},
       std::move(reply));
}

void BackendService::GetLeaderboardAround(const std::string& statistic, int maxResults, BackendCallback reply) {
  Call("/v1/leaderboard/around", {{"statisticName", statistic}, {"maxResultsCount", maxResults}}, std::move(reply));
}

void BackendService::GetVersionLeaderboard(const std::string& statistic, int version, int startPosition,
                                           int maxResults, BackendCallback reply) {
  json body = {{"statisticName", statistic}, {"startPosition", startPosition}, {"maxResultsCount", maxResults},
               {"showStatistics", true}};
  // With a negative version the body has the same fields as GetLeaderboard's and goes to the same
  // path, so the two requests are then alike.
  if (version >= 0) body["version"] = version;
  Call("/v1/leaderboard/top", std::move(body), std::move(reply));
}

void BackendService::GetVersionLeaderboardAround(const std::string& statistic, int version, int maxResults,
                                                 BackendCallback reply) {
  json body = {{"statisticName", statistic}, {"maxResultsCount", maxResults}};
  // The same rule as above: version -1 yields the request GetLeaderboardAround makes, version 0
  // adds the key.
  if (version >= 0) body["version"] = version;
  Call("/v1/leaderboard/around", std::move(body), std::move(reply));
}

void BackendService::UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback reply) {
  // The map becomes a JSON object with string values, so a number has to be passed as text:
  // {"level", "5"} is sent as "level": "5". An empty map is sent as {}.
  Call("/v1/data/update", {{"data", data}}, std::move(reply));
}

void BackendService::GetUserData(BackendCallback reply) { Call("/v1/data/get", json::object(), std::move(reply)); }

void BackendService::ExecuteScript(const std::string& name, const std::string& argumentJson, BackendCallback reply) {
  // The `false` turns parse exceptions off: malformed text gives a discarded value, which is not
  // an object either. So broken text and valid non-objects such as [1] both end up as {}, while
  // {"a":1} passes unchanged. The script still runs in those cases, without its arguments, and the
  // caller is not told of the replacement here.
  json argument = json::parse(argumentJson, nullptr, false);
  if (!argument.is_object()) argument = json::object();
  Call("/v1/script/execute",
       {{"functionName", name}, {"functionParameter", std::move(argument)}, {"generatePlayStreamEvent", false}},
       std::move(reply));
}

void BackendService::RegisterPush(const std::string& deviceToken, BackendCallback reply) {
  Call("/v1/push/register",
       {{"deviceToken", deviceToken},
        {"sendConfirmation", false},
        {"confirmationMessage", "Push notifications registered successfully"}},
       std::move(reply));
}

}  // namespace engine
