/*
 * Plays a text of steps against a scene: pointer and key input, waiting, pausing and screenshots.
 * ScriptText turns the argument into that text, and RunScript cuts it into steps and carries them
 * out in order, advancing the program only through the host's tick. The first step that fails ends
 * the run with false and a message in `error`, while what earlier steps did stays done.
 */
#include "desktop/Script.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/store/Files.h"
#include "platform/Scene.h"

namespace desktop {
namespace {

// Blank and comment-only steps stay in the result, so RunScript's count includes them: in "back;
// ;shot a" the shot is step 3. The newline added to the text flushes a last step that has none,
// and a semicolon ends a comment as a newline does.
std::vector<std::string> Steps(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  bool comment = false;
  for (const char c : text + "\n") {
    if (c == '\n' || c == ';') {
      out.push_back(current);
      current.clear();
      comment = false;
    } else if (c == '#') {
      comment = true;
    } else if (!comment) {
      current += c;
    }
  }
  return out;
}

// Takes the whole word or nothing: "12px" stops strtof early and "1e99" overflows to infinity, so
// both are refused.
bool Number(const std::string& s, float& v) {
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(v);
}

}  // namespace

std::string ScriptText(const std::string& argument) {
  std::error_code ec;
  if (!std::filesystem::exists(argument, ec)) return argument;
  // A script is a few lines of steps; a file larger than this is refused as no script (empty).
  std::string error;
  std::optional<std::string> text = engine::files::ReadText(argument, 1u << 20, &error);
  if (!text) engine::Log::Write("Cannot read the script " + argument + ": " + error);
  return text.value_or("");
}

bool RunScript(const std::string& text, engine::Scene& scene, const ScriptHost& host, std::string& error) {
  auto& input = scene.input();
  int line = 0;
  for (const std::string& step : Steps(text)) {
    ++line;
    std::istringstream words(step);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "script step " + std::to_string(line) + " \"" + step + "\": " + why;
      return false;
    };
    const std::string& verb = w[0];
    engine::Vec2 at;
    const bool positional = verb == "tap" || verb == "press" || verb == "move" || verb == "release";
    if (positional) {
      float x = 0, y = 0;
      // Two numbers after tap are always canvas coordinates, even if an object has such a name.
      if (w.size() == 3 && Number(w[1], x) && Number(w[2], y)) {
        at = {x, y};
      } else if (verb == "tap" && w.size() >= 2) {
        std::string name = step.substr(step.find(w[1]));  // names may hold spaces
        name.erase(name.find_last_not_of(" \t\r") + 1);
        const engine::GameObject* o = scene.FindObject(name);
        if (!o) return fail("no object named " + name);
        const auto& t = o->transform();
        const engine::Vec2 size = t.size(), pivot = t.pivot();
        // Local points are measured from the pivot: with width 200 and pivot.x 0.25 the centre is
        // at x = 50.
        at = t.LocalToCanvas({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
      } else {
        return fail("wants X Y");
      }
    }
    const engine::Vec2 px = scene.CanvasToScreen(at);
    float value = 0;
    if (verb == "tap") {
      input.PointerDown(px);
      host.tick();
      input.PointerUp(px);
      host.tick();
      host.tick();
    } else if (verb == "press") {
      input.PointerDown(px);
      host.tick();
    } else if (verb == "move") {
      input.PointerMove(px);
      host.tick();
    } else if (verb == "release") {
      input.PointerUp(px);
      host.tick();
    } else if (verb == "wait" || verb == "frames") {
      if (w.size() != 2 || !Number(w[1], value) || value < 0 || value > 36000) return fail("wants a number");
      // "wait 0.5" makes 30 ticks, at 60 to the second, while "frames 2.9" is cut to 2.
      const int frames = verb == "wait" ? static_cast<int>(std::lround(value * 60)) : static_cast<int>(value);
      for (int i = 0; i < frames; ++i) host.tick();
    } else if (verb == "back" || verb == "reload") {
      input.KeyDown(verb == "back" ? engine::Key::Back : engine::Key::R);
      host.tick();
    } else if (verb == "pause" || verb == "resume") {
      scene.SendApplicationPause(verb == "pause");
    } else if (verb == "shot") {
      if (w.size() != 2) return fail("wants a file");
      if (!host.shot(w[1])) return fail("cannot write " + w[1]);
    } else {
      return fail("unknown step");
    }
  }
  return true;
}

}  // namespace desktop
