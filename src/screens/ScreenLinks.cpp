#include "screens/ScreenLinks.h"

ScreenLinks& ScreenLinks::Current() {
  static ScreenLinks links;
  return links;
}
