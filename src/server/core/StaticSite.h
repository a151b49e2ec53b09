#pragma once
// The built web page served beside the routes: GET and HEAD of the files under one folder,
// nothing outside it. A path that leaves the folder (a ".." segment, plain or percent-encoded,
// a symbolic link pointing out, a NUL) is answered as a missing file: 404, telling nothing of
// what lies outside. A ".gz" twin is sent instead when the caller accepts gzip.
#include <string>

#include "server/core/ServerCore.h"

namespace vorrel::server {

struct StaticRequest {
  std::string method;          // "GET", "HEAD", anything else is refused with 405
  std::string path;            // the request target's path, percent-encoded or already decoded
  std::string acceptEncoding;  // the Accept-Encoding header, empty when none
  std::string ifNoneMatch;     // the If-None-Match header, empty when none
};

class StaticSite {
 public:
  // `root` must be an existing folder; throws std::runtime_error otherwise.
  explicit StaticSite(const std::string& root);
  // The reply carries the file in `raw` (empty for HEAD and for 304) and its headers.
  Reply Serve(const StaticRequest& request) const;
  const std::string& Root() const { return m_Root; }

 private:
  // The regular file under the root that `relative` names once symbolic links are followed;
  // empty when there is none or it lies outside.
  std::string Resolve(const std::string& relative) const;
  std::string m_Root;  // canonical, without a trailing slash
};

// The Content-Type of a file name by its extension.
std::string ContentTypeOf(const std::string& name);

}  // namespace vorrel::server
