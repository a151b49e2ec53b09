#include "screens/NumberSelectUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/GameTypes.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "screens/ItemInfoUI.h"
#include "screens/MenuGameControl.h"
#include "screens/MenuLinks.h"
#include "screens/NumberTarget.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/SequenceManager.h"

namespace {

int ChangerCount() { return GameDataManager::Instance ? GameDataManager::Instance->gameData.changer.GetInt() : 0; }

bool ItemUsing() { return MenuGameControl::Instance && MenuGameControl::Instance->ItemUsing(); }

}  // namespace

NumberSelectUI::~NumberSelectUI() {
  if (Instance == this) Instance = nullptr;
}

void NumberSelectUI::Awake() {
  if (Instance && Instance != this) engine::Log::Write("NumberSelectUI: a second number choice replaces the first");
  Instance = this;
}

void NumberSelectUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::array<int, 4> NumberSelectUI::OfferedLevels(int num) {
  if (num >= 4) return {num - 4, num - 3, num - 2, num - 1};
  std::array<int, 4> levels{};
  int next = 0;
  for (int level = 0; level <= 4; ++level)
    if (level != num) levels[next++] = level;
  return levels;
}

void NumberSelectUI::SelectHexagon(NumberTarget* hexagon) {
  if (ItemUsing() || !hexagon || !MenuGameControl::Instance) return;
  const engine::Vec2 at = hexagon->Rect().position();
  if (selectImg) selectImg->SetActive(true);
  transform().SetPosition({0, at.y - kBelowBlock * MenuGameControl::Instance->Radius()});
  if (selectImg) selectImg->transform().SetPosition(at);

  target = hexagon;
  num = hexagon->Num();
  numList = OfferedLevels(num);
  for (size_t i = 0; i < changeBtn.size(); ++i) {
    engine::GameObject* button = changeBtn[i];
    if (!button) continue;
    const int level = numList[i];
    if (auto* image = button->GetComponent<engine::Image>())
      image->sprite = MenuGameControl::Instance->BlockSprite(std::min(level, 18));
    showNum = BlockValue(level);
    if (!button->children().empty())
      if (auto* label = button->children().front()->GetComponent<engine::Text>()) label->SetText(std::to_string(showNum));
  }
}

void NumberSelectUI::SelectHexagon(Hexagon* hexagon) {
  if (ItemUsing() || !hexagon) return;
  m_Picked.hexagon = hexagon;
  SelectHexagon(&m_Picked);
}

void NumberSelectUI::SelectNumber(int i) {
  if (ItemUsing() || ChangerCount() <= 0) return;
  if (i < 0 || i >= static_cast<int>(numList.size()) || !target || !MenuGameControl::Instance) return;
  MenuGameControl& game = *MenuGameControl::Instance;
  NumberTarget* hexagon = target;

  game.SetItemUsing(true);
  if (BackendManager::Instance) BackendManager::Instance->AddChangeItem(-1, true);
  MenuLinks::Run(MenuLinks::Current().gameUINumberTxtUpdate);
  game.SetBlocksTouchable(false);
  game.CreateComboEffect2(&hexagon->Rect());
  hexagon->ChangeTo(numList[static_cast<size_t>(i)]);
  if (selectImg) selectImg->SetActive(false);
  hexagon->HideNumber();
  MenuLinks::Current().Sfx("Number");
  game.CreateGlowEffect(&hexagon->Rect());
  Flash(hexagon);
  Invoke("Delay", kDelay, [this] { Delay(); });
}

void NumberSelectUI::Flash(NumberTarget* hexagon) {
  const engine::Vec2 size = MenuGameControl::Instance->HexagonSize();
  engine::GameObject* effect = hexagon->Effect();
  engine::Image* glow = effect ? effect->GetComponent<engine::Image>() : nullptr;
  if (effect) effect->SetActive(true);

  SequenceManager* registry = SequenceManager::s_SequenceManager;
  const engine::SequencePtr seq = registry ? registry->CreateSequence() : engine::Sequence::Create();
  engine::RectTransform& block = hexagon->Rect();
  seq->Append(engine::DOSizeDelta(block, size * kFlashGrow, kFlashStep));
  if (effect) seq->Join(engine::DOSizeDelta(effect->transform(), size * kFlashGrow, kFlashStep));
  if (glow) seq->Join(engine::DOColor(*glow, engine::Color::White(), kFlashWhite));
  seq->Append(engine::DOSizeDelta(block, size, kFlashStep));
  if (effect) seq->Join(engine::DOSizeDelta(effect->transform(), size, kFlashStep));
  if (glow) seq->Join(engine::DOColor(*glow, engine::Color{1, 1, 1, 0}, kFlashStep));
  // Held weakly: the sequence owns this callback.
  const std::weak_ptr<engine::Sequence> self = seq;
  seq->OnComplete([hexagon, effect, self, registry] {
    if (effect) effect->SetActive(false);
    hexagon->Merge();
    if (registry && SequenceManager::s_SequenceManager == registry) registry->DeleteSequence(self.lock());
  });
}

void NumberSelectUI::Delay() {
  Exit();
  if (MenuGameControl::Instance) MenuGameControl::Instance->SetItemUsing(false);
  if (ChangerCount() <= 0) {
    ItemInfoUI::CloseToContinue();
    return;
  }
  if (MenuGameControl::Instance) {
    MenuGameControl::Instance->SetBlocksTouchable(true);
    MenuGameControl::Instance->ArmNumberChanger();
  }
}

void NumberSelectUI::Exit() { UIExtension::DeactivateUI(gameObject()); }
