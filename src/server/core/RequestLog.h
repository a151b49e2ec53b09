#pragma once
// The request log's line, shared by every front. Each field is written with its control
// characters, its bytes above 0x7E and its backslashes escaped (\xNN, \\): whatever a client puts
// in a method or a path stays inside its own field, on its own line, and sends a terminal that
// shows the log nothing but printable text.
#include <cstdint>
#include <ctime>
#include <string>

namespace vorrel::server {

std::string EscapeLogField(const std::string& text);

// "TIME METHOD PATH STATUS MSms account=ID|-" with a newline; the path is cut to 100 bytes
// before it is escaped.
std::string RequestLogLine(std::time_t when, const std::string& method, const std::string& path, int status,
                           double ms, int64_t account);

}  // namespace vorrel::server
