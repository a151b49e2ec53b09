#pragma once
// The scene objects and values the game controller works on, each group placed once by the
// scene builder (GameManager::Place) and read by the board's parts and the screens.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine
class Map;
class Recycler;
class Shooter;

// The board, its launcher and container, the HUD transforms the effects use, the warning, the
// touch hint, the world-measure markers and the block's template (an inactive scene object the
// pool copies; the effects' templates are BoardEffects').
struct BoardPlaces {
  Shooter* m_Shooter = nullptr;
  Map* m_Map = nullptr;
  engine::RectTransform* mapParent = nullptr;
  engine::RectTransform* gameUITran = nullptr;  // parent of screen-space effects, shaken on merges
  engine::RectTransform* coinTran = nullptr;    // the HUD coin counter, where coin effects fly
  engine::RectTransform* waringLine = nullptr;
  engine::GameObject* waringObj = nullptr;
  engine::ParticleSystem* line1 = nullptr;  // the warning sparks along the dead line
  engine::Image* touchImage = nullptr;
  engine::RectTransform* touchTran = nullptr;
  engine::RectTransform* normalPoint = nullptr;
  engine::RectTransform* radiusPoint = nullptr;
  Recycler* hexagonObj = nullptr;
};

// Pictures, colours and the scene values (see app/SceneValues.h for what they are set to and
// why). Level n uses entry min(n, 18); the tournament screens take one avatar per index and the
// 15 level icons (index 0 to 14, by trophy total).
struct BoardLook {
  std::string mapSprite;
  std::vector<std::string> blockSprites;
  std::vector<engine::Color> effectColor;
  std::vector<std::string> avatarSprites;
  std::vector<std::string> levelSprites;
  float firstUp = 0;
  float mergeUp = 0;
  float radiusControl = 1;
  float downSpeed = 0;
  engine::Vec2 hexagonSize{134, 116};
};

// The lesson's overlay: its root, 5 target markers, the skip button, the info panel with its
// two texts, and the praise.
struct LessonPlaces {
  engine::GameObject* tutorial = nullptr;
  std::vector<engine::RectTransform*> targetRectTrans;
  std::vector<engine::Image*> targetImages;
  engine::GameObject* skipBtn = nullptr;
  engine::GameObject* g_tutorialInfo = nullptr;
  engine::GameObject* tutorialInfo1 = nullptr;
  engine::GameObject* tutorialInfo2 = nullptr;
  engine::GameObject* goodjob = nullptr;
};

// The HUD groups GameStart shows and hides by mode (and the lesson hides).
struct HudGroups {
  engine::GameObject* g_rank = nullptr;
  engine::GameObject* g_score = nullptr;
  engine::GameObject* g_bestScore = nullptr;
  engine::GameObject* g_nextBlock = nullptr;
  engine::GameObject* g_coin = nullptr;
  engine::GameObject* g_round = nullptr;
  engine::GameObject* g_timer = nullptr;
};
