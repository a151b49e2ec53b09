/*
 * Hands out the MenuLinks that the scene's own registry holds.
 */
#include "screens/MenuLinks.h"

#include "platform/Scene.h"

MenuLinks& MenuLinks::Of(engine::Scene& scene) { return scene.registry().Own<MenuLinks>(); }
