/*
 * Fills the item-use panel with one item's picture and two localized texts, and leads out of item
 * mode through the screen stack to the tap-to-continue overlay.
 */
#include "screens/ItemInfoUI.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/MenuGameControl.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"
#include "services/Sounds.h"

ItemInfoUI::~ItemInfoUI() = default;

void ItemInfoUI::Set(int icon, const char* nameKey, const char* infoKey) {
  // `icon` indexes the two pictures unchecked, so it must be 0 or 1.
  if (iconImg) iconImg->sprite = iconImgs[icon];
  for (auto [label, key] : {std::pair{nameTmp, nameKey}, std::pair{infoTmp, infoKey}}) {
    if (!label) continue;
    label->key = key;
    label->Localize();
  }
}

void ItemInfoUI::HammerSet() { Set(0, "colorHammer", "hammerInfo"); }

void ItemInfoUI::NumberSet() { Set(1, "numberChanger", "changerInfo"); }

void ItemInfoUI::Exit() {
  if (scene().Get<MenuGameControl>().ItemUsing()) return;
  UIManager& ui = m_Links.value().ui;
  // The number choice lies over this panel, so it has to leave the stack before the panel does.
  if (ui.Peek() == UIManager::kNumberSelectUI) ui.Close(ScreenId::NumberSelect);
  scene().Get<Sounds>().SfxPlay("Button Exit");
  CloseToContinue();
}

void ItemInfoUI::CloseToContinue() {
  UIManager& ui = m_Links.value().ui;
  ui.Close(ScreenId::ItemInfo);
  ui.Open(ScreenId::Continue);
  scene().Get<MenuGameControl>().SetBlocksTouchable(false);
}
