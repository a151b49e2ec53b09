// The game in a browser page: the desktop's window game drawn on the page's canvas, its data
// folder in IndexedDB, the backend the server that served the page, reached with fetch.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/DesktopApp.h"
#include "platform/backend/BackendClient.h"
#include "web/FetchTransport.h"
#include "web/PageState.h"
#include "web/PageStorage.h"
#include "web/WebOutreach.h"

namespace {

EM_JS(char*, PageOrigin, (), {
  return stringToNewUTF8(location.origin);
});

// A benchmark of the page lays out Module.vorrelFrameWork to collect each frame's work (ms).
EM_JS(void, RecordFrameWork, (double ms), {
  if (Module.vorrelFrameWork) Module.vorrelFrameWork.push(ms);
});

}  // namespace

int main() {
  web::KeepPageStorage();
  char* origin = PageOrigin();
  const std::string server = origin;
  std::free(origin);
  // The game runs on after main returns (the browser calls its frames): what it uses lives as
  // long as the page.
  static const auto transport = std::make_shared<web::FetchTransport>(server);
  static engine::BackendClient client(transport);
  desktop::FrontEnd front;
  front.backend = &client;
  front.serverOrigin = server;
  front.ready = [](engine::Scene& scene) {
    web::InstallPageOutreach();
    web::WatchScene(&scene);
  };
  front.frameDone = [](double ms) { RecordFrameWork(ms); };
  std::string dataArg = std::string("--data-dir=") + web::kDataFolder;
  std::vector<std::string> args = {"vorrel", dataArg};
  web::AddPageArguments(args);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return desktop::RunMain(static_cast<int>(argv.size()), argv.data(), front);
}
