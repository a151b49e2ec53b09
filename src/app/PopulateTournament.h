#pragma once
// The developer's tournament filler (vorrel --populate-tournament N): accounts with custom ids
// N, N-1, ..., 1 on the backend `options` name (a vorrel-server, or the one in-process on the
// data folder), each with "TM" = its index + 1000 in the current tournament. No screen of the
// game reaches it. The device's own login and data are untouched: the run keeps its
// preferences in memory. A server that verifies rounds (the default) takes no such totals: the
// run then stops with what to do instead (vorrel-server populate, or --unverified-tm).
#include <string>

namespace app {

struct AppOptions;

// Runs at the frame pace of a window (replies arrive in the game time they would in play) until
// account 1 is done or a write fails; the accounts written, or -1 with `error` set.
int PopulateTournament(const AppOptions& options, int count, std::string& error);

}  // namespace app
