// Identity and login: the start-up decision, the two logins and their common steps, linking a
// guest, the display name and avatar, and the start-up reads (data and ranks: the other files).
#include "online/BackendManager.h"

#include <memory>
#include <random>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "data/GameProgressManager.h"
#include "online/BackendViews.h"
#include "online/ReplyCheck.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/signin/PlatformSignIn.h"
#include "platform/store/PreferenceStore.h"
#include "services/GameSettingManager.h"

using engine::BackendReply;

// Takes the player from start-up to a signed-in or an offline game. CheckLoginType or Login picks
// the guest or the platform login; a good reply goes through OnLoginSuccess, which stores the
// account id and leads to GetMyData, for a new account by way of SetDisplayName. GetMyData either
// uploads the local state or starts the four start-up reads, and EndGetData then closes the
// start-up. The steps share loginState, isFirstLogin, m_BackendId and previousBackendId, so these
// are set before the next step is called. Awake has to run first, because the decision rests on
// the id it loads.
BackendManager::~BackendManager() = default;

namespace {
// Accepts exactly 16 hex digits in either case; an empty string fails on its length, which is why
// Awake tests for empty first.
bool IsAccountId(const std::string& id) {
  return id.size() == 16 && id.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}
}  // namespace

void BackendManager::Awake() {
  // Read once and not updated by a login: OnLoginSuccess overwrites the stored "pfid", and
  // GetMyData later compares the new id with this older one to tell whether the account has
  // changed.
  previousBackendId = scene().prefs().GetString(pf_id, "");
  if (!previousBackendId.empty() && !IsAccountId(previousBackendId))
    engine::Log::Write("Online: the stored account id (\"" + std::string(pf_id) +
                       "\") is no account id; the next login may make a new account");
  SetupGameServices();
}

// The desktop's sign-in needs no configuration; the backend's replies carry what the game uses.
void BackendManager::SetupGameServices() {}

// An id that cannot be decrypted reads as "", so the login decisions treat it like a device
// without a guest. The mutable flag keeps the log to one line although the login paths call this
// repeatedly.
std::string BackendManager::GuestID() const {
  const std::optional<std::string> id = EncDec::TryDecrypt(scene().prefs().GetString(kGuestKey, ""));
  if (id) return *id;
  if (!m_GuestUnreadableLogged)
    engine::Log::Write("Online: the stored guest id (\"" + std::string(kGuestKey) +
                       "\") cannot be decrypted; a new guest account is made at the next login");
  m_GuestUnreadableLogged = true;
  return "";
}
void BackendManager::SetGuestID(const std::string& id) { EncDec::SetString(kGuestKey, id); }
bool BackendManager::ChangeNick() const { return EncDec::GetInt(kChangeNickKey, 0) == 1; }
void BackendManager::SetChangeNick(bool value) { EncDec::SetInt(kChangeNickKey, value ? 1 : 0); }

// The dashes go in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12. The
// mask keeps the low four bits, so the index stays within 0..15. All 32 digits are random; none is
// reserved for a GUID version.
std::string BackendManager::NewGuid() {
  std::random_device device;
  static const char* const kHex = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += kHex[device() & 15u];
  }
  return guid;
}

BackendViews& BackendManager::Views() {
  BackendViews* views = scene().Find<BackendViews>();
  return views ? *views : BackendViews::None();
}

GameDataManager& BackendManager::PlayerData() { return scene().Get<GameDataManager>(); }

bool BackendManager::HaveService() {
  if (backend) return true;
  engine::Log::Write("BackendManager: no backend service; the call is skipped");
  return false;
}

// The reply and the time-out share one heap flag, and whichever runs first sets it and silences
// the other. The flag is set before the handler runs, since the handler may itself start further
// calls.
engine::BackendCallback BackendManager::Answer(Handler handler) {
  auto answered = std::make_shared<bool>(false);
  // The sequence number gives each call its own timer name (BackendReply1, BackendReply2, ...), so
  // a reply cancels only its own time-out and not that of another call in flight.
  const std::string watchdog = "BackendReply" + std::to_string(++m_CallSeq);
  Invoke(watchdog, kReplyTimeout, [answered, handler] {
    if (*answered) return;
    *answered = true;
    engine::Log::Write("BackendManager: no reply within the time-out");
    // The body is an empty object rather than null, so handlers can look up fields in it as in a
    // real reply.
    handler(BackendReply{false, BackendReply::kNoAnswer, "time-out", nlohmann::json::object()});
  });
  return engine::OnMainThread(scene().queueHandle(), [this, answered, handler, watchdog](const BackendReply& r) {
    if (*answered) return;  // the time-out has spoken for this call
    *answered = true;
    CancelInvoke(watchdog);
    handler(r);
  });
}

// --- start-up decision ---

void BackendManager::CheckLoginType() {
  const std::string guest = GuestID();
  // A platform account leaves only "pfid", a guest leaves both keys. Anything else, such as a
  // first start or a guest id without "pfid", makes no login here and starts offline after
  // kOfflineStartDelay.
  if (guest.empty() && !previousBackendId.empty()) {
    haveID = true;
    SignInGameServices();
  } else if (!guest.empty() && !previousBackendId.empty()) {
    haveID = true;
    IsGuestLogin = true;
    GuestLogin();
  } else {
    endLogin = false;
    loginState = LoginStates::OffLine;
    Invoke("EndGetData", kOfflineStartDelay, [this] { EndGetData(); });
  }
}

void BackendManager::Login() {
  const std::string guest = GuestID();
  if (guest.empty() && !previousBackendId.empty()) {
    SetupGameServices();
    IsGuestLogin = false;
    SignInGameServices();
    return;
  }
  // Only two cases get here: a stored guest id (true, log in with it) or neither id (false,
  // GuestLogin makes a new one). A guest id without "pfid" is therefore tried before a new account
  // is made.
  IsGuestLogin = !(guest.empty() && previousBackendId.empty());
  GuestLogin();
}

void BackendManager::LoginFailed() {
  Views().LoginFailed();
  // Must come before EndGetData, which reads the state to decide on push registration and on
  // resending kept rounds.
  loginState = LoginStates::OffLine;
  EndGetData();
}

// --- game-services login ---

// An already authenticated platform user still logs in to the backend: stopping there would
// leave the game OnLine without a backend account, its writes sent for nobody.
void BackendManager::SignInGameServices() {
  endLogin = false;
  if (!signIn || !HaveService()) {
    LoginFailed();
    return;
  }
  if (signIn->IsAuthenticated()) {
    LoginWithGameServicesAccount();
    return;
  }
  signIn->Authenticate([this](bool ok) {
    if (!ok) {
      engine::Log::Write("BackendManager: the platform sign-in failed");
      LoginFailed();
      return;
    }
    LoginWithGameServicesAccount();
  });
}

void BackendManager::LoginWithGameServicesAccount() {
  // The answer comes later, so signIn is tested again there. An empty user name is no problem: it
  // matters only for a new account, and OnLoginSuccess passes "Guest" as the fallback.
  backend->LoginWithPlatform(titleId, signIn->ServerAuthCode(), true, Answer([this](const BackendReply& r) {
    if (!r.ok) {
      engine::Log::Write("BackendManager: game-services login failed (" + std::to_string(r.errorCode) + ")");
      LoginFailed();
      return;
    }
    OnLoginSuccess(r, LoginType::GameServices, signIn ? signIn->UserName() : "");
  }));
}

// --- guest login ---

void BackendManager::GuestLogin() {
  endLogin = false;
  if (!HaveService()) {
    LoginFailed();
    return;
  }
  // IsGuestLogin means that the stored id belongs to a known guest. When it is false a fresh id is
  // stored first, and the login below reads it back through GuestID, so the id sent is the one
  // kept for the next start.
  if (!IsGuestLogin) SetGuestID(NewGuid());
  backend->LoginWithCustomId(GuestID(), !IsGuestLogin, Answer([this](const BackendReply& r) {
    if (!r.ok) {
      OnLoginFailureGuest(r);
      return;
    }
    // Made for each guest login but used only when the reply says the account is new; a returning
    // guest gets its name from the profile.
    const std::string name = "Guest" + std::to_string(scene().random().Range(1, 1000000));
    m_GuestRetries = 0;
    OnLoginSuccess(r, LoginType::Guest, name);
    // From now on a further GuestLogin reuses the stored id instead of replacing it.
    IsGuestLogin = true;
  }));
}

// 1001 (no such account) and 1322 (the account was deleted): the stored guest id is dead, so a
// fresh id makes a fresh account. Any other error ends the login offline.
void BackendManager::OnLoginFailureGuest(const BackendReply& reply) {
  // A service that keeps refusing fresh ids too would otherwise be asked forever.
  if ((reply.errorCode == 1001 || reply.errorCode == 1322) && ++m_GuestRetries <= kGuestRetries) {
    SetGuestID("");
    IsGuestLogin = false;
    GuestLogin();
    return;
  }
  engine::Log::Write("BackendManager: guest login failed (" + std::to_string(reply.errorCode) + ")");
  m_GuestRetries = 0;
  LoginFailed();
}

// --- common success steps ---

void BackendManager::OnLoginSuccess(const BackendReply& reply, LoginType type, const std::string& newName) {
  // Both fields are needed: the id names the account in later calls, and the flag decides between
  // uploading local data and reading the server's. Nothing is stored until both are valid.
  const std::optional<std::string> id = reply_check::AccountId(reply.body, "accountId");
  const std::optional<bool> created = reply_check::Bool(reply.body, "newlyCreated");
  if (!id || !created) {
    engine::Log::Write("BackendManager: a login reply without a valid account id");
    LoginFailed();
    return;
  }
  Views().LoginSucceeded();
  loginType = type;
  loginState = LoginStates::OnLine;
  m_BackendId = *id;
  scene().prefs().SetString(pf_id, m_BackendId);
  isFirstLogin = *created;
  if (!isFirstLogin) {
    GetMyData();
    return;
  }
  GameDataManager& data = PlayerData();
  // Only the profile is reset. The game data stays, so coins and a best score earned offline are
  // uploaded to the new account by GetMyData.
  data.pfData = PfData{};
  data.pfData.name = reply_check::DisplayNameOr(newName, "Guest");
  data.SavePfData();
  SetDisplayName(data.pfData.name, true);
}

// --- display name and avatar ---

void BackendManager::SetDisplayName(const std::string& displayName, bool first) {
  if (loginState == LoginStates::OffLine) return;
  if (!HaveService()) {
    if (first) LoginFailed();
    return;
  }
  backend->UpdateDisplayName(displayName, Answer([this, first](const BackendReply& r) {
    if (!first) return;
    if (r.ok) {
      Invoke("GetMyData", 0.1f, [this] { GetMyData(); });
      return;
    }
    engine::Log::Write("BackendManager: the new account's name was refused (" + std::to_string(r.errorCode) + ")");
    // The views have already been told that the login succeeded, so this ends the start-up offline
    // without going through LoginFailed.
    loginState = LoginStates::OffLine;
    EndGetData();
  }));
}

void BackendManager::SetAvatarUrl(int avatar) {
  if (loginState == LoginStates::OffLine || !HaveService()) return;
  // Sent as decimal text, the form ApplyProfile parses back into a number.
  backend->UpdateAvatarUrl(std::to_string(avatar), Answer([](const BackendReply&) {}));
}

// --- start-up reads ---

void BackendManager::GetMyData() {
  // A new account has nothing to read, so the local values are sent and the start-up ends at once
  // without waiting for the replies.
  if (isFirstLogin) {
    GameDataManager& data = PlayerData();
    SetBestScore(data.gameData.bestScore.GetInt());
    SetUserDataInit();
    SetAvatarUrl(0);
    SetTropy(0);
    EndGetData();
    return;
  }
  // The count and the timer are set up before any read is sent, so that no reply can be counted
  // against an older run.
  getDataCount = 0;
  CheckEndData();
  // Local progress and unsent changes belong to the account that made them. For another account
  // the progress is cleared, the flags are dropped, and the server's values are read instead.
  const bool sameAccount = previousBackendId == m_BackendId;
  if (!sameAccount) {
    if (auto* progress = scene().Find<GameProgressManager>()) progress->ClearProgress();
  }
  GetPlayerProfile(m_BackendId);
  GetMyRank();
  if (OffData2()) {
    EncDec::SetInt(kOffData2Key, 0);
    if (sameAccount) {
      // SetBestScore raises the flag again until the service confirms. GetStatics2 then skips
      // "HighScore", as the reply may still carry the older value.
      SetBestScore(PlayerData().gameData.bestScore.GetInt());
      GetStatics2();
    } else {
      GetStatics();
    }
  } else {
    GetStatics();
  }
  if (OffData()) {
    // Cleared before the best score's reply can arrive; that reply also sends the counters when it
    // finds this flag set. UpdateOffLineData reads the data back after its write, so this path too
    // yields the fourth read.
    EncDec::SetInt(kOffDataKey, 0);
    if (sameAccount)
      UpdateOffLineData();
    else
      GetUserData();
  } else {
    GetUserData();
  }
}

void BackendManager::GetPlayerProfile(const std::string& id) {
  if (!HaveService()) return;
  backend->GetPlayerProfile(id, Answer([this](const BackendReply& r) {
    if (!r.ok) return;  // the start-up wait stays a reply short; its time-out ends it
    ApplyProfile(r);
    CountRead();
  }));
}

void BackendManager::ApplyProfile(const BackendReply& reply) {
  GameDataManager& data = PlayerData();
  // A missing or empty name keeps the local one, while a missing avatar reads as 0.
  if (auto name = reply_check::String(reply.body, "displayName"); name && !name->empty()) data.pfData.name = *name;
  data.pfData.avatar = reply_check::IntText(reply_check::String(reply.body, "avatarUrl").value_or(""));
  bool notAllow = false;
  // Matched as a substring, so a tag that carries a prefix before "NotAllow" still counts.
  for (const std::string& tag : reply_check::Strings(reply.body, "tags"))
    if (tag.find("NotAllow") != std::string::npos) notAllow = true;
  const bool push = scene().Find<GameSettingManager>() ? scene().Get<GameSettingManager>().push : true;
  // A call goes out only when the tag and the setting disagree: push off without the tag adds it,
  // push on with the tag removes it. Without a setting manager push counts as on.
  if (!push && !notAllow) ChangePushTag(false);
  if (push && notAllow) ChangePushTag(true);
  data.SavePfData();
  Views().PlayerDataChanged();
}

// Each of the four start-up reads counts here once it has been applied; the fourth ends the wait.
void BackendManager::CountRead() {
  ++getDataCount;
  // The timer test keeps this to one ending. A read that arrives after the wait has run out, or is
  // made later in the game, is still applied and counted but does not end the start-up again.
  if (getDataCount > 3 && IsInvoking("CheckEndData")) {
    CancelInvoke("CheckEndData");
    EndGetData();
  }
}

// The wait for the four reads: the fourth reply ends it (CountRead); if they have not all come
// within kStartUpWait, the start-up goes on offline and unsent changes are flagged until the
// next login.
void BackendManager::CheckEndData() {
  // A second login in the same run restarts the wait instead of leaving two timers.
  CancelInvoke("CheckEndData");
  Invoke("CheckEndData", kStartUpWait, [this] {
    engine::Log::Write("BackendManager: the start-up reads did not all answer; playing offline");
    loginState = LoginStates::OffLine;
    EndGetData();
  });
}

void BackendManager::EndGetData() {
  // Set before RegisterForPush, which does nothing while the login is still open.
  endLogin = true;
  RegisterForPush();
  if (loginState == LoginStates::OnLine) ResumePendingRound();
  Views().StartUpEnded(loginType == LoginType::Guest);
}

// --- linking a guest ---

void BackendManager::LinkGameServices() {
  // While this is false, RegisterForPush sends nothing and pushed rewards are only stored, so each
  // way out of linking has to set it again, directly or through EndGetData.
  endLogin = false;
  if (!signIn || !HaveService() || loginState == LoginStates::OffLine) {
    endLogin = true;
    Views().LinkEnded(false);
    return;
  }
  if (signIn->IsAuthenticated() && loginType == LoginType::GameServices) {
    endLogin = true;
    Views().LinkEnded(false);
    return;
  }
  signIn->Authenticate([this](bool ok) {
    if (!ok) {
      endLogin = true;
      Views().LinkEnded(false);
      return;
    }
    backend->LinkPlatform(signIn->ServerAuthCode(), Answer([this](const BackendReply& r) {
      if (r.ok) {
        loginType = LoginType::GameServices;
        endLogin = true;
        // With "pfid" kept and no guest id, the next CheckLoginType takes the platform branch.
        SetGuestID("");
        Views().LinkEnded(true);
        return;
      }
      if (r.errorCode == 1012) {
        LinkFailedTaken();
        return;
      }
      engine::Log::Write("BackendManager: linking failed (" + std::to_string(r.errorCode) + ")");
      endLogin = true;
      Views().LinkEnded(false);
    }));
  });
}

// The platform account already has its own backend account: switch to it, and delete the guest.
void BackendManager::LinkFailedTaken() {
  Views().LinkEnded(false);
  Views().ShowIntroCover();
  // The first code has already gone out with the link request, so the second login asks for a new
  // one. If none comes the guest id is still stored, and the next start logs in as the guest
  // again.
  signIn->RequestAnotherServerAuthCode([this](const std::string& code) {
    anotherServerAuthCode = code;
    if (code.empty()) {
      loginState = LoginStates::OffLine;
      EndGetData();
      return;
    }
    LoginWithGameServicesAccount2();
  });
}

void BackendManager::LoginWithGameServicesAccount2() {
  backend->LoginWithPlatform(titleId, anotherServerAuthCode, true, Answer([this](const BackendReply& r) {
    anotherServerAuthCode.clear();
    const std::optional<std::string> id = r.ok ? reply_check::AccountId(r.body, "accountId") : std::nullopt;
    const std::optional<bool> created = r.ok ? reply_check::Bool(r.body, "newlyCreated") : std::nullopt;
    if (!id || !created) {
      engine::Log::Write("BackendManager: the second login failed (" + std::to_string(r.errorCode) + ")");
      loginState = LoginStates::OffLine;
      EndGetData();
      return;
    }
    // Sent only once the other login has succeeded, and before m_BackendId is overwritten, since
    // it still names the guest here.
    ExecuteDeleteGuestPlayer(m_BackendId);
    loginType = LoginType::GameServices;
    Views().LinkEnded(true);
    loginState = LoginStates::OnLine;
    m_BackendId = *id;
    scene().prefs().SetString(pf_id, m_BackendId);
    isFirstLogin = *created;
    // previousBackendId is left as it was at creation, so a returning platform account counts as a
    // different one and the guest's local progress does not carry over.
    GetMyData();
    SetGuestID("");
  }));
}
