// Push devices and the delivery of queued campaigns. Polling stands in for the push service:
// each queued campaign reaches each device once, as the text pairs the game's push layer reads.
#include <algorithm>

#include "server/core/Errors.h"
#include "server/core/ServerCore.h"

namespace vorrel::server {

namespace {
constexpr size_t kMaxDeviceToken = 512;

std::string RequireDeviceToken(const Json& body) {
  std::string token = RequireString(body, "deviceToken");
  if (token.empty() || !IsPlainText(token, kMaxDeviceToken))
    throw ServiceError(ErrorCode::BadRequest, "\"deviceToken\" must be 1 to 512 bytes of plain text");
  return token;
}
}  // namespace

Json ServerCore::RegisterPush(const Json& body, const Caller* caller, const RequestContext&) {
  std::string token = RequireDeviceToken(body);
  OptionalBool(body, "sendConfirmation", false);
  OptionalString(body, "confirmationMessage");
  auto tx = m_Storage->Begin(true);
  tx->RegisterDevice(token, caller->account, m_Clock.Now());
  tx->Commit();
  return Json::object();
}

Json ServerCore::PollPush(const Json& body, const Caller* caller, const RequestContext&) {
  std::string token = RequireDeviceToken(body);
  auto tx = m_Storage->Begin(true);
  if (tx->DeviceAccount(token) != caller->account)
    throw ServiceError(ErrorCode::NotAllowed, "this device token is not registered to this account");
  auto tags = tx->TagsOf(caller->account);
  bool notAllowed = std::find(tags.begin(), tags.end(), "NotAllow") != tags.end();
  auto campaigns = tx->TakeDeliveries(token, m_Clock.Now());
  tx->Commit();
  Json messages = Json::array();
  if (notAllowed) return {{"messages", messages}};  // tagged since the campaign was queued
  for (const auto& c : campaigns)
    messages.push_back({{"type", c.type},
                        {"version", std::to_string(c.version)},
                        {"message", c.message},
                        {"coin", std::to_string(c.coin)}});
  return {{"messages", messages}};
}

}  // namespace vorrel::server
