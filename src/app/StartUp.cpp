#include "app/StartUp.h"

#include "board/GameManager.h"

namespace app {

void StartUp::Start() {
  if (startGame && GameManager::Instance) GameManager::Instance->StartNormalGame();
}

}  // namespace app
