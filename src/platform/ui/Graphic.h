#pragma once
// The drawable UI pieces: an image and a text label. They are plain data that the front end
// draws; the game changes them and the tweens animate them.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// Anything with a colour that may receive touches.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Touches that begin over a receiving graphic are "over a screen control" and go to it.
  bool raycastTarget = true;
  void SetColor(Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // A sprite is a named drawing recipe ("hex/3", "panel/round", "icon/coin"); empty draws a
  // plain rectangle of the colour.
  std::string sprite;
  // With a fill method, only this fraction (0..1) of the picture is drawn.
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  // Horizontal: from the left; Vertical: from the bottom; Radial360: clockwise from the top.
  int fillOrigin = 0;
  bool preserveAspect = false;
  // Turned, drawn with smoothing (a picture that turns slowly in plain sight, like the hammer's
  // swing); a front end may spend a filtered copy per frame on it. Off: turned pictures are drawn
  // as they are.
  bool smoothTurn = false;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  // 0 the English font, 1 the Korean font.
  int font = 0;
  // 0 plain, 1 to 3 the shadow styles.
  int materialStyle = 0;
  float fontSize = 40;
  TextAlign alignment = TextAlign::Center;
  bool wordWrap = true;
  // Shrinks the text to fit its rectangle, down to fontSizeMin.
  bool autoSize = false;
  float fontSizeMin = 18;
  void SetText(std::string t) { text = std::move(t); }
};

// A nested canvas with its own sort order: drawn after (over) everything of a lower order,
// whatever the hierarchy says. Objects without one take their parent's.
class Canvas : public Component {
 public:
  bool overrideSorting = false;
  int sortingOrder = 0;
};

}  // namespace engine
