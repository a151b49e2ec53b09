#pragma once
// `vorrel-server replay FILE`: a stored round record (its raw bytes, or the base64 text the
// service keeps) replayed, with its score, its end and its end board printed.
#include <ostream>
#include <string>

namespace vorrel::server {

// 0 when the record replays to its claimed score and end, 1 when it does not, 2 when it cannot
// be read.
int ReplayCommand(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace vorrel::server
