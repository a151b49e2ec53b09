// Per-player key/value data and the server scripts.
#include <algorithm>

#include "server/core/Errors.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"

namespace vorrel::server {

Json ServerCore::GetData(const Json& body, const Caller* caller, const RequestContext&) {
  CheckOwnAccount(body, *caller);
  // A read transaction is enough, and the reply is built after it ends, so the connection is not
  // held while the JSON is put together.
  auto tx = m_Storage->Begin(false);
  auto data = tx->DataOf(caller->account);
  tx->Commit();
  Json out = Json::object();
  for (const auto& [key, record] : data) out[key] = {{"value", record.value}, {"lastUpdated", record.updatedAt}};
  return {{"data", out}};
}

// Stores all the given keys or none. Each key and value is checked before the transaction opens,
// so one bad entry refuses the whole request without touching storage.
Json ServerCore::UpdateData(const Json& body, const Caller* caller, const RequestContext&) {
  const Json& data = RequireObject(body, "data");
  if (data.empty()) throw ServiceError(ErrorCode::BadRequest, "\"data\" holds no keys");
  for (const auto& [key, value] : data.items()) {
    // The message quotes at most 80 bytes of the key, since a refused key may be very long.
    if (!IsValidDataKey(key, m_Settings.maxKeyLength))
      throw ServiceError(ErrorCode::DataLimit, "data key \"" + key.substr(0, 80) + "\" must be 1 to " +
                                                   std::to_string(m_Settings.maxKeyLength) +
                                                   " of A-Z a-z 0-9 _ - .");
    if (!value.is_string()) throw ServiceError(ErrorCode::BadRequest, "data value of \"" + key + "\" must be a string");
    if (!IsPlainText(value.get_ref<const std::string&>(), m_Settings.maxValueLength))
      throw ServiceError(ErrorCode::DataLimit, "data value of \"" + key + "\" must be at most " +
                                                   std::to_string(m_Settings.maxValueLength) +
                                                   " bytes of plain text");
  }
  // The account's scope keeps two updates of one account apart, so both cannot count the same
  // existing keys and together pass the limit.
  auto tx = m_Storage->BeginFor("account:" + std::to_string(caller->account));
  auto existing = tx->DataOf(caller->account);
  size_t keys = existing.size();
  for (const auto& [key, value] : data.items())
    if (!existing.count(key)) ++keys;
  if (keys > m_Settings.maxDataKeys)
    throw ServiceError(ErrorCode::DataLimit, "an account holds at most " + std::to_string(m_Settings.maxDataKeys) +
                                                 " data keys");
  // Read once, so all keys of one request carry the same update time.
  int64_t now = m_Clock.Now();
  for (const auto& [key, value] : data.items()) tx->PutData(caller->account, key, value.get<std::string>(), now);
  tx->Commit();
  return Json::object();
}

// Picks the script by its exact name and wraps its result. Scripts act on the signed-in caller's
// account, and only DeleteGuestPlayer also takes another account's id.
Json ServerCore::ExecuteScript(const Json& body, const Caller* caller, const RequestContext&) {
  std::string name = RequireString(body, "functionName");
  Json argument = Json::object();
  // A missing or null parameter becomes an empty object, so each script reports its own missing
  // members.
  if (auto it = body.find("functionParameter"); it != body.end() && !it->is_null()) {
    if (!it->is_object()) throw ServiceError(ErrorCode::BadRequest, "\"functionParameter\" must be an object");
    argument = *it;
  }
  OptionalBool(body, "generatePlayStreamEvent", false);  // accepted; this service logs no events
  Json result;
  if (name == "AddPlayerTag") result = ChangeTag(caller->account, argument, true);
  else if (name == "RemovePlayerTag") result = ChangeTag(caller->account, argument, false);
  else if (name == "DeleteGuestPlayer") result = DeleteGuestPlayer(*caller, argument);
  else throw ServiceError(ErrorCode::UnknownScript, "no server script named \"" + name.substr(0, 80) + "\"");
  return {{"functionName", name}, {"functionResult", result}};
}

Json ServerCore::ChangeTag(int64_t account, const Json& argument, bool add) {
  std::string tag = RequireString(argument, "tag");
  if (!IsValidTag(tag)) throw ServiceError(ErrorCode::BadRequest, "a tag is 1 to 32 of A-Z a-z 0-9 _ -");
  auto tx = m_Storage->Begin(true);
  if (add) {
    auto tags = tx->TagsOf(account);
    bool has = std::find(tags.begin(), tags.end(), tag) != tags.end();
    // A tag already carried passes even at the limit: with three tags of three allowed, adding one
    // of them again is accepted and a fourth is refused.
    if (!has && tags.size() >= m_Settings.maxTags)
      throw ServiceError(ErrorCode::DataLimit, "an account carries at most " + std::to_string(m_Settings.maxTags) +
                                                   " tags");
    tx->AddTag(account, tag);
  } else {
    tx->RemoveTag(account, tag);
  }
  // Read again inside the transaction, so the reply shows the tags as this change leaves them.
  auto tags = tx->TagsOf(account);
  tx->Commit();
  return {{"tags", tags}};
}

// Deletes a guest account for the caller only when that guest asked, a short time ago, to link
// the very platform account the caller is signed in with and was refused with 1012: the device
// that held the guest has switched to the caller's account. Any other call deletes nothing.
Json ServerCore::DeleteGuestPlayer(const Caller& caller, const Json& argument) {
  std::string text = RequireString(argument, "GuestPlayerId");
  auto guestId = ParseAccountId(text);
  // Every refusal below uses this one text, so the caller cannot tell from it whether the guest
  // account exists.
  const char* refused = "this account may not delete that account";
  if (!guestId || *guestId == caller.account || !caller.session.platformId)
    throw ServiceError(ErrorCode::NotAllowed, refused);
  auto tx = m_Storage->Begin(true);
  // The general write lock does not stop transactions from BeginFor, such as UpdateData, so the
  // guest's own scope is locked too. The name must match the one used there.
  tx->LockScope("account:" + std::to_string(*guestId));  // its own writes finish first
  auto self = tx->FindAccount(caller.account);
  auto guest = tx->FindAccount(*guestId);
  // The session may be older than the account's current link, so the stored platform id must still
  // match it. The guest must exist, not be deleted, have a custom id and have no platform account.
  if (!self || self->platformId != caller.session.platformId || !guest || guest->deletedAt || !guest->customId ||
      guest->platformId)
    throw ServiceError(ErrorCode::NotAllowed, refused);
  auto conflictAt = tx->FindLinkConflict(*guestId, *caller.session.platformId);
  int64_t now = m_Clock.Now();
  // With a window of 600 seconds and a refusal at 1000, times 1000 to 1600 pass, while 1601 is too
  // late. A time before the refusal, as after a clock was set back, is refused too.
  if (!conflictAt || now - *conflictAt > m_Settings.linkConflictWindowSeconds || now < *conflictAt)
    throw ServiceError(ErrorCode::NotAllowed, refused);
  tx->DeleteAccount(*guestId, now);
  tx->Commit();
  // Boards and sessions change only after the commit, so a failed commit does not drop a guest
  // that still exists.
  m_Boards.RemoveAccount(*guestId);
  ForgetSessionsOf(*guestId);
  return {{"deletedAccountId", AccountIdText(*guestId)}};
}

}  // namespace vorrel::server
