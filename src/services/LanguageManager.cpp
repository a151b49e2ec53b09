/*
 * Looks up interface texts by key and shows them in Korean or English. Awake loads the table
 * through LoadTable; Find is the single lookup, on which Line (text only) and Localize (text, font
 * and material) both build. The language is asked of the live scene at each call, so texts already
 * set keep their language until they are localized again.
 */
#include "services/LanguageManager.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/codec/Codec.h"
#include "platform/store/Resources.h"
#include "platform/ui/Graphic.h"

LanguageManager::~LanguageManager() = default;

void LanguageManager::Awake() {
  std::string error;
  const auto text = engine::LoadTextResource(kResourceName);
  if (!text) {
    error = std::string("text resource \"") + kResourceName + "\" not found";
  } else if (LoadTable(*text, &error)) {
    return;
  }
  // A failed load is only logged. The table is then empty, so each later lookup finds no row.
  engine::Log::Write("Exception: " + error);
}

bool LanguageManager::LoadTable(const std::string& csv, std::string* error) {
  // Cleared first, so a failed load leaves an empty table and not the previous one.
  m_ListLangs.clear();
  std::string reason;
  const auto table = engine::codec::ReadCsv(csv, &reason);
  if (!table) {
    if (error) *error = reason.empty() ? "malformed table" : reason;
    return false;
  }
  // The columns are checked up front because the row loop below dereferences each field without a
  // test.
  for (const char* column : {"key", "English", "Korean"}) {
    bool found = false;
    for (const auto& h : table->header) found = found || h == column;
    if (!found) {
      if (error) *error = std::string("the table has no column \"") + column + "\"";
      return false;
    }
  }
  m_ListLangs.reserve(table->rows.size());
  for (size_t r = 0; r < table->rows.size(); ++r)
    m_ListLangs.push_back({*table->Field(r, "key"), *table->Field(r, "English"), *table->Field(r, "Korean")});
  return true;
}

// Searches in table order, so the first of two rows with the same key wins. The pointer refers
// into the list and is invalid after the next LoadTable.
const Lang* LanguageManager::Find(const std::string& key) const {
  for (const auto& lang : m_ListLangs)
    if (lang.key == key) return &lang;
  return nullptr;
}

std::string LanguageManager::Line(const std::string& key) const {
  const Lang* row = Find(key);
  return row ? ExpandLineBreaks(IsKorean() ? row->Korean : row->English) : "";
}

bool LanguageManager::IsKorean() {
  auto* scene = engine::Scene::LiveOrNone("LanguageManager");
  // Without a live scene the answer is false, so texts come out in English.
  return scene && scene->device().language == "ko";
}

std::string LanguageManager::ExpandLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Turns the two characters backslash and n into one line break. A backslash at the very end,
    // or before another character, is kept.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void LanguageManager::Localize(engine::Text* tmp, const std::string& key, TmpFontStyle style) const {
  // Looked up before `tmp` is tested, so a missing key is logged even when there is no text to
  // fill.
  const Lang* lang = Find(key);
  if (!lang) {
    engine::Log::Write("키가 없다");
    return;
  }
  if (!tmp) return;
  // Styles outside the four materials fall back to the plain one instead of reading past them.
  auto index = static_cast<size_t>(style);
  if (index >= tmp0Mat.size()) index = 0;
  const bool korean = IsKorean();
  tmp->font = tmpFonts[korean ? 1 : 0];
  tmp->text = ExpandLineBreaks(korean ? lang->Korean : lang->English);
  tmp->materialStyle = korean ? tmp1Mat[index] : tmp0Mat[index];
}
