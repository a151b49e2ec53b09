#pragma once
// The support mail link: a mailto: link whose subject and body are pre-filled with the device's
// model and system and the player's backend id, for the player's mail program.
//
// Subject and body are percent-encoded byte by byte (UTF-8), so nothing that the device or the
// backend reports (an "&", a "?", a "#", a line break, Hangul) can end the body early or add
// header fields of its own. Spaces are written as %20, never as "+": mail programs read a "+"
// in a mailto: link as a plus sign.
#include <string>

struct SupportMail {
  static constexpr const char* kSubject = "[Vorrel2048]";

  // `text` with every byte outside A-Z, a-z, 0-9 and "-_.~" written as %XX (upper-case hex);
  // the result holds no space and no "+".
  static std::string EscapeURL(const std::string& text);
  // The body before escaping: the framed device model, system and id, then the invitation to
  // write.
  static std::string Body(const std::string& deviceModel, const std::string& deviceOs, const std::string& backendId);
  // "mailto:" address "?subject=" escaped subject "&body=" escaped body.
  static std::string Link(const std::string& address, const std::string& deviceModel, const std::string& deviceOs,
                          const std::string& backendId);
};
