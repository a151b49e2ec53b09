#include "app/screens/MenuBackground.h"

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/UIManager.h"

namespace app {

void MenuBackground::OnEnable() {
  if (!picture) return;
  // The screen is switched on before it joins the stack: an empty stack means nothing lies under it.
  const bool alone = m_Stack.value().get().uiList.empty();
  picture->SetActive(alone);
}

namespace kit {

void AddMenuBackground(GameObject* screen) {
  GameObject* bg = Make(screen, "MenuBackground", {}, {});
  bg->transform().StretchToParent();
  BuildTitleLikeness(bg);
  screen->AddComponent<MenuBackground>()->picture = bg;
}

}  // namespace kit

}  // namespace app
