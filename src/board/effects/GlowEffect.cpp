/*
 * Sets only the delay after which the glow is recycled.
 */
#include "board/effects/GlowEffect.h"

void GlowEffect::Init() { RecycleDelay(kLifetime); }
