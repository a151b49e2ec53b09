// The avatar and nickname screen.
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/CoveredBy.h"
#include "app/screens/ScreenKit.h"
#include "screens/online/AvatarUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/UIManager.h"

namespace app {
namespace {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuInk;

// Six cells of 96 make a row 576 wide, which leaves 42 on either side of the 660-wide panel.
constexpr int kColumns = 6;
constexpr float kCell = 96;
// The most characters a nickname may have (the server takes up to 25).
constexpr int kNicknameLimit = 12;

// One avatar picture: pressing it switches its toggle on; the ring round the chosen one is the
// toggle's mark.
void AvatarToggle(GameObject* grid, AvatarUI* avatar, int index) {
  const int col = index % kColumns, line = index / kColumns;
  const Vec2 pos{(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kCell, -static_cast<float>(line) * kCell};
  engine::Button* b = ButtonNode(grid, "Avatar" + std::to_string(index), sp::Avatar(index), pos, {84, 84},
                                 "AvatarUI.SelectToggle", On(*avatar, &AvatarUI::SelectToggle, index), index);
  GameObject* mark = Make(b->gameObject(), "Toggle", {}, {96, 96});
  auto* toggle = mark->AddComponent<engine::Toggle>();
  toggle->graphic = Picture(mark, "ring", Color::Hex(colors::kRibbon));
  // Joins the group that BuildAvatarUI puts on the grid, so that group has to be set before the
  // first picture is built.
  toggle->SetGroup(avatar->toggleGroup);
  // Appended in index order, so toggles[i] belongs to the button that passes i to SelectToggle.
  // Building the pictures in another order would break that match.
  avatar->toggles.push_back(toggle);
}

void Nickname(GameObject* panel, AvatarUI* avatar) {
  Caption(panel, "NicknameCaption", "nickname", {0, -180}, {400, 40}, 28, kMenuInk);
  GameObject* field = Make(panel, "Nickname", {0, -246}, {520, 80});
  Picture(field, "panel/small", Color::Hex(colors::kInset), true);
  auto* input = field->AddComponent<engine::InputField>();
  input->characterLimit = kNicknameLimit;
  input->textComponent = Label(field, "Text", {0, 0}, {480, 60}, 36, kMenuInk);
  input->placeholder = Caption(field, "Placeholder", "nicknameHint", {0, 0}, {480, 60}, 30, Color::Hex(colors::kSubtle));
  avatar->nicknameIntput = input;
  Caption(panel, "Rule", "nicknameRule", {0, -312}, {500, 36}, 24, Color::Hex(colors::kSubtle));
}

}  // namespace

GameObject* BuildAvatarUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kAvatarUI);
  auto* avatar = screen->AddComponent<AvatarUI>();
  // The pop-up's own handler is the same ClickChange as the OK button's below, so both run the
  // same code.
  GameObject* panel = MenuPopup(screen, {660, 1040}, "avatar", "AvatarUI.ClickChange", On(*avatar, &AvatarUI::ClickChange));
  Caption(panel, "Caption", "chooseAvatar", {0, 410}, {500, 44}, 30, kMenuInk);
  // The box is one row high and further rows run down out of it, at panel y = 330 - 96 * line. A
  // fifth row lies at -54; a sixth would lie at -150 and run into the nickname caption at -180, so
  // more than 30 pictures need a new layout.
  GameObject* grid = Make(panel, "Avatars", {0, 330}, {kCell * kColumns, kCell});
  avatar->toggleGroup = grid->AddComponent<engine::ToggleGroup>();
  for (int i = 0; i < sp::kAvatars; ++i) AvatarToggle(grid, avatar, i);
  Nickname(panel, avatar);
  CaptionButton(panel, "ChangeBtn", "button/green", {0, -420}, buttons::kPrimary, "ok", "AvatarUI.ClickChange",
                On(*avatar, &AvatarUI::ClickChange));
  // The first visit's help lies over it: one pop-up at a time.
  screen->AddComponent<CoveredBy>()->parts = {screen->Find("Dim"), panel};
  return screen;
}

}  // namespace app
