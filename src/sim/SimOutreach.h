#pragma once
// vorrel-sim's side of push messages, analytics and local notifications: a pushed message handed
// to the scene as the push service delivers it, and the output members `notice`, `pending`,
// `analytics` and `notifications`.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

namespace sim {

void DeliverPush(engine::Scene& scene, const std::vector<std::pair<std::string, std::string>>& data);

// `notice`: null, or {"message", "coin"} as the open notice screen shows them; `pending`: the
// stored notice {"type", "version", "message", "coin"}; `analytics`: the events logged, in order,
// [{"event", "params"}]; `notifications`: {"channels": [ids], "scheduled": [{"channel", "text",
// "at"}], "displayed": [...]} ("at": seconds since 1970 UTC).
void OutreachOutput(engine::Scene& scene, nlohmann::json& out);

}  // namespace sim
