#pragma once
// The rating request ("RateUI"), opened by the NORMAL result screen on the 3rd, 6th, 9th and
// 12th new best of at least 5000 points (and on every result while the counter stands there).
// The result screen holds its count-up until this closes.
#include "platform/SingleInstance.h"

class RateUI : public engine::SingleInstance<RateUI> {
 public:
  ~RateUI() override;

  // Opens the store's rating page; the request never comes back.
  void Rate();
  // The dismiss button and the Back key; the counters stay as they are.
  void Exit();

 private:
  void Close();
};
