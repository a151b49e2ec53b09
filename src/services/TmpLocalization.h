#pragma once
// A localised label: sits beside an engine::Text and fills it from the localisation table.
#include <string>

#include "platform/Component.h"
#include "services/TmpFontStyle.h"

namespace engine {
class Text;
}

class TmpLocalization : public engine::Component {
 public:
  engine::Text* m_txt = nullptr;
  std::string key;
  TmpFontStyle style = TmpFontStyle::None;
  // Set for labels whose key is chosen by code: not localised at Start.
  bool change = false;

  void Start() override;
  // Finds the label on this object and writes the text of `key` into it. Code that changes
  // `key` calls this afterwards.
  void Localize();
  // Shows the label with the text of `k`, or hides it when `k` is empty (its key then stays).
  void ShowKey(const std::string& k);
};
