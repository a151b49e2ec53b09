#include "screens/MenuLinks.h"

MenuLinks& MenuLinks::Current() {
  static MenuLinks links;
  return links;
}
