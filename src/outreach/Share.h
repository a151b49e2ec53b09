#pragma once
// Sharing through the platform's share sheet: a text with the game's link, or a picture of the
// screen with a message.
#include <filesystem>
#include <string>

#include "platform/SingleInstance.h"

class Share : public engine::SingleInstance<Share> {
 public:
  static constexpr const char* kSubject = "Vorrel 2048";
  static constexpr const char* kText = "Merge the same numbers to make a bigger double number.";
  static constexpr const char* kImageName = "shared img.png";

  // The message of the screenshot share under way.
  std::string shareMessage;

  ~Share() override;

  // The subject, and the text followed by a line break and the share link.
  void ShareText();
  // Keeps `message`, then at the end of this frame writes the screen to "shared img.png" in the
  // cache folder and shares that file with the message and the share link. When the picture
  // cannot be written nothing is shared.
  void ShareImg(const std::string& message);

  // Where the screenshot goes.
  static std::filesystem::path ImagePath();

 private:
  engine::Routine TakeScreenshotAndShare();
};
