#pragma once
// The quit confirmation, opened by Back on the title screen.
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/StackLinks.h"

class ExitUI : public engine::SingleInstance<ExitUI> {
 public:
  ~ExitUI() override;
  // Handed once by the scene builder.
  void Wire(const StackLinks& links) { m_Links.emplace(links); }

  // Stay button (and Back): closes the confirmation and brings the title screen back, initialised.
  void Stay();
  // Quit button: ends the application.
  void Exit();

 private:
  std::optional<StackLinks> m_Links;
};
