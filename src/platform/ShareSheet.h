#pragma once
// The platform's share sheet: a subject, a text, a link and an attached file handed to whatever
// the player picks. The front end installs the handler (the desktop puts the text on the
// clipboard); without one the request is only logged. The last request is kept for tests and
// the simulator.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ShareContent {
  std::string subject;
  std::string text;
  std::string link;               // empty: none
  std::filesystem::path file;     // empty: nothing attached
};

class ShareSheet {
 public:
  using Handler = std::function<void(const ShareContent& content)>;

  static void Open(const ShareContent& content);
  // nullptr goes back to logging only.
  static void SetHandler(Handler handler);

  // The latest request since the last Clear.
  static const std::optional<ShareContent>& Last();
  static int OpenCount();
  static void Clear();
};

}  // namespace engine
