/*
 * Looks up avatar and level sprite names, with one shared fallback for both lists.
 */
#include "screens/online/OnlineScreenLinks.h"

namespace {

std::string Pick(const std::vector<std::string>& sprites, int index) {
  // An empty list must leave here: the fallback to index 0 below would read past its end.
  if (sprites.empty()) return {};
  if (index < 0 || index >= static_cast<int>(sprites.size())) index = 0;
  return sprites[static_cast<size_t>(index)];
}

}  // namespace

std::string OnlineScreenLinks::AvatarSprite(int index) const { return Pick(avatarSprites, index); }

std::string OnlineScreenLinks::LevelSprite(int index) const { return Pick(levelSprites, index); }
