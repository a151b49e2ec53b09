#pragma once
// The item-use panel: open while the player has chosen an item and picks a block. Names the item
// and explains it.
#include <array>
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "screens/StackLinks.h"

namespace engine {
class Image;
}
class TmpLocalization;

class ItemInfoUI : public engine::SingleInstance<ItemInfoUI> {
 public:
  // Set in the scene.
  engine::Image* iconImg = nullptr;
  TmpLocalization* nameTmp = nullptr;
  TmpLocalization* infoTmp = nullptr;
  // The hammer's picture, then the number changer's.
  std::array<std::string, 2> iconImgs;

  ~ItemInfoUI() override;
  // Handed once by the scene builder.
  void Wire(const StackLinks& links) { m_Links.emplace(links); }

  void HammerSet();
  void NumberSet();
  // Close button and Back: ignored while an item is being applied; otherwise closes the number
  // choice if it is on top, then the panel, and the game waits for a tap to continue.
  void Exit();

  // The panel closes, the tap-to-continue overlay opens, and no block takes touches (Exit's
  // way out of the item mode).
  void CloseToContinue();

 private:
  void Set(int icon, const char* nameKey, const char* infoKey);
  std::optional<StackLinks> m_Links;
};
