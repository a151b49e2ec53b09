/*
 * Offers four other levels for a picked block and passes the chosen one to the game controller.
 * Picking a block stores it as the target together with its offered levels, and a later button
 * press uses its index into that stored list, so a pick must come before a choice. Both steps do
 * nothing while an item is being applied.
 */
#include "screens/NumberSelectUI.h"

#include <algorithm>
#include <string>

#include "data/GameTypes.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/MenuGameControl.h"
#include "screens/NumberTarget.h"
#include "screens/UIExtension.h"
#include "services/BlockPalette.h"

namespace {

int ChangerCount(const engine::Component& c) { return c.scene().Get<GameDataManager>().gameData.changer.GetInt(); }

bool ItemUsing(const engine::Component& c) { return c.scene().Get<MenuGameControl>().ItemUsing(); }

}  // namespace

NumberSelectUI::~NumberSelectUI() = default;

std::array<int, 4> NumberSelectUI::OfferedLevels(int num) {
  // Level 7 is offered 3, 4, 5 and 6.
  if (num >= 4) return {num - 4, num - 3, num - 2, num - 1};
  std::array<int, 4> levels{};
  int next = 0;
  // Five candidates minus the block's own level fill the four slots: level 2 gets 0, 1, 3 and 4.
  // This needs `num` within 0 to 3, or nothing would be skipped.
  for (int level = 0; level <= 4; ++level)
    if (level != num) levels[next++] = level;
  return levels;
}

void NumberSelectUI::SelectHexagon(NumberTarget* hexagon) {
  if (ItemUsing(*this) || !hexagon) return;
  const engine::Vec2 at = hexagon->Rect().position();
  if (selectImg) selectImg->SetActive(true);
  // Centred horizontally whatever the block's column. With a radius of 1 and a block at y = 5, the
  // pop-up sits at y = 2.9.
  transform().SetPosition({0, at.y - kBelowBlock * scene().Get<MenuGameControl>().Radius()});
  if (selectImg) selectImg->transform().SetPosition(at);

  target = hexagon;
  num = hexagon->Num();
  numList = OfferedLevels(num);
  for (size_t i = 0; i < changeBtn.size(); ++i) {
    engine::GameObject* button = changeBtn[i];
    if (!button) continue;
    const int level = numList[i];
    if (auto* image = button->GetComponent<engine::Image>())
      image->sprite = scene().Get<MenuGameControl>().BlockSprite(std::min(level, 18));
    // The cap at 18 applies to the picture only; the text and its colour follow the real level.
    showNum = BlockValue(level);
    if (!button->children().empty())
      if (auto* label = button->children().front()->GetComponent<engine::Text>()) {
        label->SetText(std::to_string(showNum));
        label->SetColor(palette::BlockTextColor(level));
      }
  }
}

void NumberSelectUI::SelectHexagon(Hexagon* hexagon) {
  // Tested here as well because `target` may already point at m_Picked: overwriting it during a
  // change would swap the block under the controller.
  if (ItemUsing(*this) || !hexagon) return;
  m_Picked.hexagon = hexagon;
  SelectHexagon(&m_Picked);
}

// The change itself is the game controller's (GameManager.ChangeNumber): it spends the changer,
// flashes and merges the block, and closes this pop-up once the board has settled.
void NumberSelectUI::SelectNumber(int i) {
  if (ItemUsing(*this) || ChangerCount(*this) <= 0) return;
  if (i < 0 || i >= static_cast<int>(numList.size()) || !target) return;
  // A refused change leaves the highlight and the target in place, so another number can be
  // chosen.
  if (!scene().Get<MenuGameControl>().ChangeNumber(*target, numList[static_cast<size_t>(i)])) return;
  if (selectImg) selectImg->SetActive(false);
}

void NumberSelectUI::Exit() { UIExtension::DeactivateUI(gameObject()); }
