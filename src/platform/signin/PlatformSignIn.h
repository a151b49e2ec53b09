#pragma once
// The platform's game-services sign-in as the game uses it: is the local user authenticated,
// authenticate them, their name, and server authorisation codes the game backend verifies.
// Answers come on the caller's thread (the desktop's local account answers at once).
#include <functional>
#include <string>

namespace engine::signin {

class PlatformSignIn {
 public:
  virtual ~PlatformSignIn() = default;
  virtual bool IsAuthenticated() const = 0;
  // `done(true)` once the local user is authenticated, `done(false)` when that failed.
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  // The local user's name ("" when not authenticated).
  virtual std::string UserName() const = 0;
  // A code for the backend login of the authenticated user ("" when not authenticated). Each
  // code is good for one use.
  virtual std::string ServerAuthCode() = 0;
  // Re-authenticates and gives another code ("" on failure).
  virtual void RequestAnotherServerAuthCode(std::function<void(const std::string&)> done) = 0;
};

}  // namespace engine::signin
