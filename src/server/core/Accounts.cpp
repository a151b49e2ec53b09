// Logins, the platform link, display name, avatar and profile.
#include "platform/signin/ServerAuthCode.h"
#include "server/core/Errors.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"

namespace vorrel::server {

namespace {
// The error messages in LoginCustomId and UpdateAvatarUrl spell these limits out as numbers, so a
// change here needs the same change there.
constexpr size_t kMaxCustomIdBytes = 100;
constexpr size_t kMaxAvatarUrlBytes = 256;

// A deleted account can still be found by its custom id or platform id, so both logins call this
// on the account they find. It also keeps createAccount from making a second account under that
// id, as the found one is refused before creation is considered.
void RefuseDeleted(const Account& account) {
  if (account.deletedAt) throw ServiceError(ErrorCode::AccountDeleted, "this account was deleted");
}
}  // namespace

// Turns a code into the platform account it names, or throws InvalidSignInCode. The nonce is
// marked as used inside the caller's transaction, so that mark lasts only once the caller commits.
ServerCore::SignInCode ServerCore::CheckSignInCode(StorageTransaction& tx, const std::string& code) {
  engine::signin::AuthCodeClaims claims;
  int64_t now = m_Clock.Now();
  switch (engine::signin::VerifyServerAuthCode(m_Settings.platformKey, code, now, &claims)) {
    case engine::signin::AuthCodeCheck::Valid: break;
    case engine::signin::AuthCodeCheck::Expired:
      throw ServiceError(ErrorCode::InvalidSignInCode, "the server authorisation code has expired");
    default: throw ServiceError(ErrorCode::InvalidSignInCode, "the server authorisation code is not valid");
  }
  if (claims.account.id.empty() || claims.account.id.size() > 128)
    throw ServiceError(ErrorCode::InvalidSignInCode, "the server authorisation code is not valid");
  // The nonce is claimed last, so a code refused by the checks above does not use it up.
  if (!tx.UseCodeNonce(claims.nonce, claims.expiresAt, now))
    throw ServiceError(ErrorCode::InvalidSignInCode, "the server authorisation code was used before");
  return {claims.account.id, claims.account.name};
}

Json ServerCore::LoginCustomId(const Json& body, const Caller*, const RequestContext&) {
  std::string customId = RequireString(body, "customId");
  bool create = OptionalBool(body, "createAccount", false);
  if (customId.empty() || !IsPlainText(customId, kMaxCustomIdBytes))
    throw ServiceError(ErrorCode::BadRequest, "\"customId\" must be 1 to 100 bytes of plain text");
  // One transaction spans the lookup, the creation and the session, so a step that throws leaves
  // no new account without its session.
  auto tx = m_Storage->BeginFor("custom:" + customId);
  auto account = tx->FindAccountByCustomId(customId);
  bool created = false;
  if (account) {
    RefuseDeleted(*account);
  } else {
    if (!create) throw ServiceError(ErrorCode::AccountNotFound, "no account has this custom id");
    account = CreateAccount(*tx, customId, std::nullopt);
    created = true;
  }
  Json reply = IssueSession(*tx, *account, created, std::nullopt);
  tx->Commit();
  // Comes after the commit, so a failed commit publishes nothing.
  if (created) PublishProfile(*account);
  return reply;
}

Json ServerCore::LoginPlatform(const Json& body, const Caller*, const RequestContext&) {
  std::string titleId = RequireString(body, "titleId");
  std::string code = RequireString(body, "serverAuthCode");
  bool create = OptionalBool(body, "createAccount", false);
  // Checked before the code is looked at, so a request for another title does not use up the
  // code's nonce.
  if (titleId != m_Settings.titleId) throw ServiceError(ErrorCode::InvalidSignInCode, "unknown title id");
  auto tx = m_Storage->Begin(true);
  SignInCode signIn = CheckSignInCode(*tx, code);
  auto account = tx->FindAccountByPlatformId(signIn.platformId);
  bool created = false;
  if (account) {
    RefuseDeleted(*account);
  } else {
    if (!create) throw ServiceError(ErrorCode::AccountNotFound, "no account belongs to this platform account");
    account = CreateAccount(*tx, std::nullopt, signIn.platformId);
    created = true;
  }
  // Unlike the custom id login, the session is given the platform id that the code proved.
  Json reply = IssueSession(*tx, *account, created, signIn.platformId);
  tx->Commit();
  if (created) PublishProfile(*account);
  return reply;
}

// `caller` must be set. The cases are tried in order: a link already in place succeeds unchanged,
// a link to another platform account is refused, a platform account that has an owner is refused
// and recorded, and only then is the link written.
Json ServerCore::LinkPlatform(const Json& body, const Caller* caller, const RequestContext&) {
  std::string code = RequireString(body, "serverAuthCode");
  if (OptionalBool(body, "forceLink", false))
    throw ServiceError(ErrorCode::BadRequest, "\"forceLink\" true is not offered: a platform account is never taken over");
  auto tx = m_Storage->Begin(true);
  SignInCode signIn = CheckSignInCode(*tx, code);
  auto self = tx->FindAccount(caller->account);
  if (!self) throw ServiceError(ErrorCode::NotSignedIn, "sign in again");
  // For an unlinked account the optional is empty and equals no string, so it falls through.
  // Repeating an existing link counts as success, and the commit still keeps the nonce as used.
  if (self->platformId == signIn.platformId) {
    tx->Commit();
    return Json::object();
  }
  if (self->platformId)
    throw ServiceError(ErrorCode::AccountAlreadyLinked, "this account is linked to another platform account");
  auto owner = tx->FindAccountByPlatformId(signIn.platformId);
  if (owner) {
    // Remembered so that the owner may delete this guest right after signing in (DeleteGuestPlayer).
    tx->RecordLinkConflict(self->id, signIn.platformId, m_Clock.Now());
    // Committed before the throw, which would otherwise discard the conflict record with the
    // transaction.
    tx->Commit();
    throw ServiceError(ErrorCode::PlatformAccountTaken, "the platform account already belongs to another account");
  }
  tx->SetPlatformId(self->id, signIn.platformId);
  tx->Commit();
  return Json::object();
}

Json ServerCore::UpdateDisplayName(const Json& body, const Caller* caller, const RequestContext&) {
  std::string name = RequireString(body, "displayName");
  if (!IsValidDisplayName(name))
    throw ServiceError(ErrorCode::InvalidDisplayName,
                       "a display name is 1 to 25 characters, without control characters or spaces at either end");
  auto tx = m_Storage->Begin(true);
  // Read for its avatar: SetProfile replaces name and avatar together, so passing the name alone
  // would blank the picture on the boards.
  auto account = tx->FindAccount(caller->account);
  tx->SetDisplayName(caller->account, name);
  tx->Commit();
  m_Boards.SetProfile(caller->account, name, account ? account->avatarUrl : "");
  return {{"displayName", name}};
}

Json ServerCore::UpdateAvatarUrl(const Json& body, const Caller* caller, const RequestContext&) {
  std::string url = RequireString(body, "avatarUrl");
  if (!IsPlainText(url, kMaxAvatarUrlBytes))
    throw ServiceError(ErrorCode::BadRequest, "\"avatarUrl\" must be at most 256 bytes of plain text");
  auto tx = m_Storage->Begin(true);
  // The mirror case of UpdateDisplayName: here the stored name has to be passed along to
  // SetProfile.
  auto account = tx->FindAccount(caller->account);
  tx->SetAvatarUrl(caller->account, url);
  tx->Commit();
  m_Boards.SetProfile(caller->account, account ? account->displayName : "", url);
  return Json::object();
}

Json ServerCore::GetProfile(const Json& body, const Caller* caller, const RequestContext&) {
  // The body's account is checked first; the reads below use the caller's own id and take none
  // from the body.
  CheckOwnAccount(body, *caller);
  auto tx = m_Storage->Begin(false);
  auto account = tx->FindAccount(caller->account);
  if (!account) throw ServiceError(ErrorCode::NotSignedIn, "sign in again");
  auto tags = tx->TagsOf(caller->account);
  tx->Commit();
  return {{"accountId", AccountIdText(account->id)},
          {"displayName", account->displayName},
          {"avatarUrl", account->avatarUrl},
          {"tags", tags}};
}

}  // namespace vorrel::server
