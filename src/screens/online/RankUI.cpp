/*
 * Fills the leaderboard in two steps: Init sends the requests and paints the player's own row from
 * local data, then RankNodeSet shows one list row per call as replies arrive. Exit hides the rows
 * again, which is why Init need not clear them. Wire must run before Init, or m_Links.value()
 * throws.
 */
#include "screens/online/RankUI.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/online/RankNode.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ScreenParts.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

RankUI::~RankUI() = default;

// A row's position in this vector is the index RankNodeSet takes, hidden rows included; children
// without a RankNode take up no index.
std::vector<RankNode*> RankUI::Rows() const {
  std::vector<RankNode*> rows;
  if (!content) return rows;
  for (engine::GameObject* child : content->children())
    if (auto* node = child->GetComponent<RankNode>()) rows.push_back(node);
  return rows;
}

void RankUI::Init() {
  BackendManager& backend = scene().Get<BackendManager>();
  backend.GetMyRank();
  backend.GetLeaderboard();
  ScreenParts::SetLabel(myRankTxt, backend.myRankTxt);
  const GameDataManager& data = m_Links.value().data;
  ScreenParts::SetLabel(myNickNameTxt, data.pfData.name);
  ScreenParts::SetLabel(myScoreTxt, data.gameData.bestScore.GetInt());
  FitContent();
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void RankUI::RankNodeSet(const std::string& rank, const std::string& name, int score, int index) {
  const std::vector<RankNode*> rows = Rows();
  // Both ends are tested before the cast to size_t, which would turn a negative index into a huge
  // one. With no content set there are no rows, so each call is dropped.
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    engine::Log::Write("RankUI: no row " + std::to_string(index) + " in the list; dropped");
    return;
  }
  RankNode* row = rows[static_cast<size_t>(index)];
  row->gameObject()->SetActive(true);
  ScreenParts::SetLabel(row->rankTxt, rank);
  ScreenParts::SetLabel(row->nameTxt, name);
  ScreenParts::SetLabel(row->scoreTxt, score);
  FitContent();
}

void RankUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  for (RankNode* row : Rows()) row->gameObject()->SetActive(false);
  FitContent();
  UIManager& ui = scene().Get<UIManager>();
  // Read after the screen has closed, so that the top names what lies beneath it.
  const std::string top = ui.Peek();
  if (top == UIManager::kGameUI) {
    ui.Open(ScreenId::Continue);
  } else if (top.empty()) {
    // Opened from the title screen, which closed for it; it comes back without Init.
    ui.Open(ScreenId::Title);
    scene().Get<TitleUI>().SetTitleUIActivate(true);
  }
}

std::vector<RankUI::ShownRow> RankUI::ShownRows() const {
  std::vector<ShownRow> shown;
  for (const RankNode* row : Rows()) {
    // Looks at the row's own flag, so a filled row counts even while the screen around it is
    // hidden.
    if (!row->gameObject()->activeSelf()) continue;
    const auto text = [](const engine::Text* label) { return label ? label->text : std::string(); };
    shown.push_back({text(row->rankTxt), text(row->nameTxt), text(row->scoreTxt)});
  }
  return shown;
}

void RankUI::FitContent() { ScreenParts::FitList(content, rowHeight, emptyTxt); }
