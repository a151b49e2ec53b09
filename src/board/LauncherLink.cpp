/*
 * Forwards the game controller's launcher calls to Shooter when its header is found at compile
 * time, and otherwise supplies versions with the same signatures that do nothing, so callers build
 * either way.
 */
#include "board/LauncherLink.h"

#if __has_include("board/Shooter.h")
#include "board/Shooter.h"

namespace LauncherLink {
void PrepareDot(Shooter* s) { if (s) s->PrepareDot(); }
void Init(Shooter* s) { if (s) s->Init(); }
void Clear(Shooter* s) { if (s) s->Clear(); }
// A null launcher reads as range 0, the same answer the versions without Shooter give.
int NumRange(const Shooter* s) { return s ? s->numRange : 0; }
void SetNumRange(Shooter* s, int range) { if (s) s->numRange = range; }
void SetNextNum(Shooter* s, int next) { if (s) s->nextNum = next; }
void SetUiTouch(Shooter* s, bool on) { if (s) s->uiTouch = on; }
engine::Vec2 Position(const Shooter* s) { return s ? s->transform().position() : engine::Vec2{}; }
}  // namespace LauncherLink

#else

namespace LauncherLink {
void PrepareDot(Shooter*) {}
void Init(Shooter*) {}
void Clear(Shooter*) {}
int NumRange(const Shooter*) { return 0; }
void SetNumRange(Shooter*, int) {}
void SetNextNum(Shooter*, int) {}
void SetUiTouch(Shooter*, bool) {}
engine::Vec2 Position(const Shooter*) { return {}; }
}  // namespace LauncherLink

#endif
