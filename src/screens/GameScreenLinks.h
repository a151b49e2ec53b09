#pragma once
// Binds the links of the game-end screens to the sound service and the HUD, for those of them
// that are part of the build (each reached through its Instance when used). Links to screens
// that are not in the build stay unbound and do nothing.
struct ScreenLinks;

void BindGameScreenLinks(ScreenLinks& links);
