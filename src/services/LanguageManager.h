#pragma once
// The interface's fixed texts in English and Korean, from the text resource "LocalizationText"
// (a strict CSV with the columns key, English, Korean). Korean devices get the Korean column
// and the Korean font, every other device English. The table is read when the component is
// awoken (before any label starts) and never changes; a table that fails to load is logged as
// "Exception: <reason>" and left empty, so every label keeps its placeholder.
#include <array>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "services/Lang.h"
#include "services/TmpFontStyle.h"

namespace engine {
class Text;
}

class LanguageManager : public engine::SingleInstance<LanguageManager> {
 public:
  static constexpr const char* kResourceName = "LocalizationText";

  std::vector<Lang> m_ListLangs;
  // The English font first, the Korean font second (engine::Text::font values).
  std::array<int, 2> tmpFonts{0, 1};
  // Font materials per TmpFontStyle (engine::Text::materialStyle values).
  std::array<int, 4> tmp0Mat{0, 1, 2, 3};
  std::array<int, 4> tmp1Mat{0, 1, 2, 3};

  ~LanguageManager() override;
  void Awake() override;

  // Writes the text of `key` into `tmp` in the device's language, with its font and material.
  // A missing key logs "키가 없다" and leaves the label as it was.
  void Localize(engine::Text* tmp, const std::string& key, TmpFontStyle style) const;

  // Reads a table text into m_ListLangs; false (with the reason in `error`) leaves it empty.
  bool LoadTable(const std::string& csv, std::string* error);
  // The first row of that key, or nullptr.
  const Lang* Find(const std::string& key) const;
  // The text of `key` in the device's language with its line breaks; empty when there is none.
  std::string Line(const std::string& key) const;
  // The device's language is read at every lookup.
  static bool IsKorean();
  // The two characters backslash and n become a line break.
  static std::string ExpandLineBreaks(const std::string& text);
};
