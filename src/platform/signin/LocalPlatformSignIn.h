#pragma once
// The desktop's stand-in for the platform sign-in: a platform account (id and name) kept in its
// own folder, outside the game's data folder (by default $XDG_CONFIG_HOME/vorrel-platform, else
// ~/.config/vorrel-platform), as "account.json". Authenticating reads it, making one the first
// time (a random 32-hex-digit id and the given name). Its server authorisation codes are signed
// with the key the device shares with the backend (ServerAuthCode.h) and last 300 s.
//
// The account file is written owner-only; the key is never written or logged here. Safe to use
// from several threads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/signin/PlatformSignIn.h"
#include "platform/signin/ServerAuthCode.h"

namespace engine::signin {

class LocalPlatformSignIn : public PlatformSignIn {
 public:
  LocalPlatformSignIn(std::filesystem::path folder, std::string key, std::string defaultName = "Player");

  bool IsAuthenticated() const override;
  void Authenticate(std::function<void(bool)> done) override;
  std::string UserName() const override;
  std::string ServerAuthCode() override;
  void RequestAnotherServerAuthCode(std::function<void(const std::string&)> done) override;

  // The account on file, made when missing; nothing when the folder cannot be used.
  std::optional<PlatformAccount> LoadOrCreate();
  static std::filesystem::path DefaultFolder();
  // The wall clock the codes are dated by (Unix seconds; default the system's): a simulated
  // device dates them by its own clock. Set before any code is asked for.
  void SetClock(std::function<int64_t()> now) { m_Now = std::move(now); }

 private:
  std::filesystem::path m_Folder;
  std::string m_Key;
  std::string m_DefaultName;
  mutable std::mutex m_Mutex;  // codes may be asked for from the backend's worker
  std::optional<PlatformAccount> m_Account;
  std::function<int64_t()> m_Now;
};

}  // namespace engine::signin
