/*
 * Builds the mailto: link in three steps: Body lays out the text, EscapeURL encodes it and the
 * subject, and Link joins the parts.
 */
#include "outreach/SupportMail.h"

namespace {

constexpr const char* kRule = "=================================================";

// Plain ASCII ranges keep the result independent of the locale.
bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string SupportMail::EscapeURL(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // `char` may be signed, and a byte above 0x7F would then give a negative table index below. As
    // unsigned, 0xEA splits into 14 and 10 and becomes "%EA".
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string SupportMail::Body(const std::string& deviceModel, const std::string& deviceOs,
                              const std::string& backendId) {
  return std::string(kRule) + "\nDevice Model : " + deviceModel + "\nDevice OS : " + deviceOs + "\nID : " +
         backendId + "\n" + kRule + "\nPlease fill in the content here.\n";
}

std::string SupportMail::Link(const std::string& address, const std::string& deviceModel,
                              const std::string& deviceOs, const std::string& backendId) {
  return "mailto:" + address + "?subject=" + EscapeURL(kSubject) + "&body=" +
         EscapeURL(Body(deviceModel, deviceOs, backendId));
}
