// The support mail link: what the device and the backend report stays inside the body.
#include <gtest/gtest.h>

#include <string>

#include "outreach/SupportMail.h"

namespace {

// Decodes %XX escapes; anything else is copied.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(SupportMail, EscapeURLTable) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"[Vorrel2048]", "%5BVorrel2048%5D"},
      {"a b", "a%20b"},
      {"a+b", "a%2Bb"},
      {"Q&A? #1=", "Q%26A%3F%20%231%3D"},
      {"line\nnext\r", "line%0Anext%0D"},
      {"문의", "%EB%AC%B8%EC%9D%98"},
      {"keep-_.~AZaz09", "keep-_.~AZaz09"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SupportMail::EscapeURL(c.in), c.out) << c.in;
}

TEST(SupportMail, DeviceTextCannotBreakOutOfTheBody) {
  const std::string model = "Phone & Co? #7 \"X\" +plus";
  const std::string os = "오에스 12\n&subject=spoof";
  const std::string id = "A1B2 C3";
  const std::string link = SupportMail::Link("help@example.com", model, os, id);

  const std::string head = "mailto:help@example.com?subject=%5BVorrel2048%5D&body=";
  ASSERT_EQ(link.rfind(head, 0), 0u) << link;
  const std::string body = link.substr(head.size());
  // One query part each, no spaces, no plus signs: nothing in the body is read as a separator.
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(body.find_first_of("&?#=\n"), std::string::npos);
  EXPECT_NE(body.find("%20"), std::string::npos);
  EXPECT_EQ(Unescape(body), SupportMail::Body(model, os, id));
}

TEST(SupportMail, BodyFramesTheDeviceAndId) {
  const std::string rule(49, '=');
  EXPECT_EQ(SupportMail::Body("M", "OS", ""),
            rule + "\nDevice Model : M\nDevice OS : OS\nID : \n" + rule + "\nPlease fill in the content here.\n");
}

}  // namespace
