/*
 * Turns screen requests into plain data a test can compare: each void override appends one string
 * to a shared list, in call order, and has no other effect. Peek answers from a separate string
 * that the test sets itself.
 */
#pragma once
// A GameScreens for scenes built without the screens: records every call by its name.
#include <string>
#include <vector>

#include "board/GameScreens.h"

struct FakeGameScreens : GameScreens {
  // Nothing here empties the list, so a test that wants only later calls clears it first.
  std::vector<std::string> calls;
  // Opening or closing a screen leaves this unchanged.
  std::string top;  // what Peek reports

  void OpenHud() override { calls.push_back("OpenHud"); }
  void CloseHud() override { calls.push_back("CloseHud"); }
  void HudInit() override { calls.push_back("HudInit"); }
  // The flag picks the recorded string, so "HudLesson" alone matches neither case.
  void HudLesson(bool lesson) override { calls.push_back(lesson ? "HudLesson on" : "HudLesson off"); }
  void HudTimer(float) override { calls.push_back("HudTimer"); }
  void HudRoundCaption() override { calls.push_back("HudRoundCaption"); }
  void HudCoins() override { calls.push_back("HudCoins"); }
  void HudCoinItems() override { calls.push_back("HudCoinItems"); }
  void OpenBoost() override { calls.push_back("OpenBoost"); }
  // Recorded on every call, whether or not an OpenBoost came before.
  void CloseBoostIfOpen() override { calls.push_back("CloseBoostIfOpen"); }
  void OpenContinue() override { calls.push_back("OpenContinue"); }
  void OpenRevive() override { calls.push_back("OpenRevive"); }
  void OpenResult() override { calls.push_back("OpenResult"); }
  void OpenTournamentResult() override { calls.push_back("OpenTournamentResult"); }
  void OpenRewardBestScore() override { calls.push_back("OpenRewardBestScore"); }
  // The count becomes part of the entry: 3 gives "OpenRewardCollection 3".
  void OpenRewardCollection(int n) override { calls.push_back("OpenRewardCollection " + std::to_string(n)); }
  void CloseStartScreens() override { calls.push_back("CloseStartScreens"); }
  void OpenItemPanel(ItemPanel) override { calls.push_back("OpenItemPanel"); }
  void CloseItemPanel() override { calls.push_back("CloseItemPanel"); }
  // The pointer is neither read nor kept, so null works.
  void OpenNumberSelect(Hexagon*) override { calls.push_back("OpenNumberSelect"); }
  void CloseNumberSelect() override { calls.push_back("CloseNumberSelect"); }
  void OpenItemShop() override { calls.push_back("OpenItemShop"); }
  // Leaves no entry in calls.
  std::string Peek() const override { return top; }
};
