/*
 * Keeps a cell's use flag, physics layer and block pointer in step as blocks arrive, merge away or
 * are cleared, and switches its picture between preview and empty look.
 */
#include "board/MapPoint.h"

#include "board/BoardMotion.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

void MapPoint::SetUse(bool use) {
  m_use = use;
  gameObject()->layer = use ? kOccupiedLayer : kFreeLayer;
}

void MapPoint::SetImage(const std::string& sprite, int showNum) {
  // A see-through preview: never taken for a block that is already there.
  if (m_TxtTmp) {
    m_TxtTmp->SetText(std::to_string(showNum));
    m_TxtTmp->SetAlpha(kPreviewAlpha);
  }
  if (m_Img) {
    m_Img->sprite = sprite;
    m_Img->SetColor(engine::Color{1, 1, 1, kPreviewAlpha});
  }
  if (m_Canvas) m_Canvas->sortingOrder = -1;
}

void MapPoint::ResetImage() {
  if (m_TxtTmp) m_TxtTmp->SetText("");
  if (m_Img) {
    m_Img->sprite = m_Links.value().game.Look().mapSprite;
    m_Img->SetColor(engine::Color::White());
  }
  if (m_Canvas) m_Canvas->sortingOrder = -2;
}

// Position and coordinates must be set before Merge(), which finds neighbours from the block's x
// and y. Merge() may empty this cell again before it returns.
void MapPoint::SetHexagon() {
  if (!m_Hexagon) return;
  SetUse(true);
  m_Hexagon->transform().SetPosition(transform().position());
  m_Hexagon->x = x;
  m_Hexagon->y = y;
  m_Hexagon->Merge();
}

void MapPoint::RecycleHexagon() {
  SetUse(false);
  Hexagon* block = m_Hexagon;
  m_Hexagon = nullptr;
  if (!block) return;
  block->m_mapPoint = nullptr;
  block->DetachFromBoard();
  block->Recycle();
}

// A cell without a block keeps its use flag. Rows 0 to 5 lose their picture, while row 6 stays
// drawn.
void MapPoint::Clear() {
  BoardMotion::Stop(*this);
  if (m_Hexagon) RecycleHexagon();
  if (y < 6 && m_Img) m_Img->fillAmount = 0;
}
