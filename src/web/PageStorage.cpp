#include "web/PageStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace web {

namespace {

// The folder is mounted and loaded before main (page/storage.js); from here on what the game
// writes is copied back.
EM_JS(void, CopyBackWrites, (), {
  // One copy at a time; a write during a copy asks for another after it.
  let busy = false, again = false;
  Module.vorrelFlush = () => {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, (err) => {
      busy = false;
      if (err) console.warn('storage: the data could not be saved:', err);
      if (Module.vorrelOnSaved) Module.vorrelOnSaved(!err);
      if (again) { again = false; Module.vorrelFlush(); }
    });
  };
  // What the game wrote reaches the folder's files at once (the store renames a finished
  // temporary file): copying on a short timer keeps the copy a fraction of a second behind.
  setInterval(() => Module.vorrelFlush(), 250);
  document.addEventListener('visibilitychange', () => { if (document.hidden) Module.vorrelFlush(); });
  addEventListener('pagehide', () => Module.vorrelFlush());
});

EM_JS(char*, PageQuery, (), {
  return stringToNewUTF8(location.search);
});

}  // namespace

void KeepPageStorage() { CopyBackWrites(); }


void AddPageArguments(std::vector<std::string>& args) {
  char* raw = PageQuery();
  std::string query = raw;
  std::free(raw);
  if (!query.empty() && query[0] == '?') query.erase(0, 1);
  size_t start = 0;
  while (start < query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(start, end - start);
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
    // Only these: a link cannot point the page at another data folder or server.
    if (name == "lang" && (value == "en" || value == "ko")) {
      args.push_back("--lang");
      args.push_back(value);
    } else if (name == "seed" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
      args.push_back("--seed");
      args.push_back(value);
    } else if (name == "autoplay" && value == "1") {
      args.push_back("--autoplay");
    }
    start = end + 1;
  }
}

}  // namespace web
