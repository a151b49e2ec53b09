#pragma once
// A small script of inputs for `vorrel --screenshot FILE --script STEPS`, so any screen can be
// reached and shown without a display. Steps are separated by new lines or ';', '#' starts a
// comment. Positions are canvas units (origin at the centre, y up).
//
//   tap X Y | tap NAME     press and release there (NAME: the first object of that name,
//                          at its centre); three frames
//   press X Y | move X Y | release X Y     one frame each
//   wait SECONDS           frames for that long          frames N      N frames
//   back | reload          the Back key, the R key (one frame)
//   pause | resume         the app goes to the background / comes back
//   shot FILE.png          draws the frame now and writes it
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace desktop {

struct ScriptHost {
  std::function<void()> tick;                            // one frame of 1/60 s
  std::function<bool(const std::string& file)> shot;     // draw and save
};

// Runs the steps in order. Stops at the first bad step, with its line in `error`.
bool RunScript(const std::string& steps, engine::Scene& scene, const ScriptHost& host, std::string& error);
// The steps of an argument: the text of a file when it names one, else the argument itself.
std::string ScriptText(const std::string& argument);

}  // namespace desktop
