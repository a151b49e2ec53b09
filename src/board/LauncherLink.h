#pragma once
// The game controller's calls on the launcher, in one place while the launcher's header is
// being written alongside (they become direct calls on Shooter once it is part of the build).
class Shooter;

namespace LauncherLink {
void PrepareDot(Shooter* s);
void Init(Shooter* s);
void Clear(Shooter* s);
int NumRange(const Shooter* s);
void SetNumRange(Shooter* s, int range);
void SetNextNum(Shooter* s, int next);
void SetUiTouch(Shooter* s, bool on);
}  // namespace LauncherLink

#include "platform/Math.h"
namespace LauncherLink {
// The launcher's world position (where a fired block starts).
engine::Vec2 Position(const Shooter* s);
}  // namespace LauncherLink
