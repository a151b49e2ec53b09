#pragma once
// Every screen of the scene in one table: its id, its builder, what Back does while it is on top,
// and how `vorrel --screenshot F.png --screen NAME` opens it. Adding a screen is one entry here
// plus its class (src/screens) and its builder (Builders.h).
#include <string>
#include <vector>

#include "app/screens/Builders.h"
#include "screens/ScreenId.h"
#include "screens/UIManager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// One way to open a screen for a picture, over the scene just after its start-up ended (the
// title up). `variant` names a second picture of the same screen ("collect" makes
// "RewardUI.collect"); the first set-up of a screen has none. False when it could not be opened.
struct ScreenShot {
  const char* variant;
  bool (*open)(engine::Scene& scene);
  // Taken in the first game's lesson, which a first launch plays; every other picture is taken
  // past it, from the title.
  bool lesson = false;
};

struct ScreenEntry {
  ScreenId id;
  // Builds the screen under the screens' root; nullptr for a screen built with another part of
  // the scene (the HUD, with the board), which is found by its name.
  ScreenBuilder build;
  // Back while the screen is on top, bound to the built screens of `ui`; nullptr for a screen
  // closed only by its own buttons (and for the HUD, the title and the quit confirmation, whose
  // Back is the screen stack's own).
  UIManager::BackAction (*back)(const UIManager& ui);
  std::vector<ScreenShot> shots;
};

// In building order: a screen built later is drawn over one built earlier until either opens.
const std::vector<ScreenEntry>& ScreenTable();

// Builds the table's screens under `parent` and hands each to `ui` with its Back action.
void BuildScreens(engine::Scene& scene, engine::GameObject* parent, UIManager& ui);
// Sets the Back action of every screen of the table that `ui` holds, the questions the screen
// stack's own Back rules ask (the lesson, the launcher's touch, the title's loading cover, the
// HUD's pause), and hands the screens' parts that watch the stack (the menu background, a pop-up
// covered by another) the stack itself. Runs once the screens are built.
void BindScreenStack(UIManager& ui);

}  // namespace app
