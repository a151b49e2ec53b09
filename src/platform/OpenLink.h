#pragma once
// Opening a link (a web page, a store page, a mailto: link) outside the game. The front end
// installs the handler that really opens it (the desktop's browser or mail program); without
// one the link is only logged. Every link asked for is kept, so tests and the simulator can
// read what the game opened.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class OpenLink {
 public:
  using Handler = std::function<void(const std::string& url)>;

  // Hands `url` to the handler as it stands; the caller has escaped whatever it put inside.
  static void Open(const std::string& url);
  // nullptr goes back to logging only.
  static void SetHandler(Handler handler);

  // The links opened since the last Clear, oldest first.
  static const std::vector<std::string>& Opened();
  static void Clear();
};

}  // namespace engine
