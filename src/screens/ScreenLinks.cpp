/*
 * Takes the links from the scene's registry, which owns them.
 */
#include "screens/ScreenLinks.h"

#include "platform/Scene.h"

ScreenLinks& ScreenLinks::Of(engine::Scene& scene) { return scene.registry().Own<ScreenLinks>(); }
