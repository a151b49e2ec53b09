// The login and rank calls the screens make, empty until the backend's login and leaderboard
// reads are part of the manager: each does nothing, so no reply ever comes (the login screen's
// loading panel stays until Back, the leaderboard shows no rows and the own rank stays "-").
#include "online/BackendManager.h"

void BackendManager::SignInGameServices() {}
void BackendManager::GuestLogin() {}
void BackendManager::LinkGameServices() {}
void BackendManager::GetMyRank() {}
void BackendManager::GetLeaderboard() {}
