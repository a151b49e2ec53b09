// The registry of tween sequences, and drags that start on a button inside a list.
#include <gtest/gtest.h>

#include "platform/HeadlessRunner.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "services/ButtonTouchHandler.h"
#include "services/SequenceManager.h"

using namespace engine;

TEST(SequenceManager, KilledSequencesNeverCompleteAndCompletedOnesLeaveTheList) {
  HeadlessRunner runner;
  auto* registry = runner.scene().CreateObject("SequenceManager")->AddComponent<SequenceManager>();
  runner.Boot();
  registry->KillAllSequence();  // nothing registered: nothing happens

  int done = 0, killedDone = 0, plainDone = 0;
  // The callbacks capture these handles by reference, so quick and slow must stay in scope for as
  // long as the runner can still fire them.
  auto quick = registry->CreateSequence();
  quick->AppendInterval(0.1f)->OnComplete([&] {
    ++done;
    registry->DeleteSequence(quick);
  });
  auto slow = registry->CreateSequence();
  slow->AppendInterval(1.0f)->OnComplete([&] {
    ++killedDone;
    registry->DeleteSequence(slow);
  });
  auto plain = Sequence::Create();  // made outside the registry
  plain->AppendInterval(0.5f)->OnComplete([&] { ++plainDone; });
  EXPECT_EQ(registry->m_Liset_Sequence.size(), 2u);

  // 0.2 s is past quick's 0.1 s but short of plain's 0.5 s and slow's 1.0 s, so only slow may
  // remain listed.
  runner.RunSeconds(0.2f);
  EXPECT_EQ(done, 1);
  ASSERT_EQ(registry->m_Liset_Sequence.size(), 1u);
  EXPECT_EQ(registry->m_Liset_Sequence[0], slow);

  registry->KillAllSequence();
  // The second call finds the list already emptied and must be harmless.
  registry->KillAllSequence();
  EXPECT_TRUE(registry->m_Liset_Sequence.empty());
  EXPECT_FALSE(slow->IsActive());
  // This brings the total to 1.7 s, past slow's 1.0 s, so a kill that failed would show in
  // killedDone. plain still completes, because killing the registry's sequences must not touch one
  // made outside it.
  runner.RunSeconds(1.5f);
  EXPECT_EQ(killedDone, 0);
  EXPECT_EQ(plainDone, 1);
}

TEST(ButtonTouchHandler, DragStartingOnAButtonScrollsItsList) {
  HeadlessRunner runner;
  Scene& scene = runner.scene();
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* view = scene.CreateObject("List", canvas);
  view->transform().SetSizeDelta({300, 200});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  // Without inertia the content rests where the release leaves it, so its final position can be
  // checked exactly.
  scroll->inertia = false;
  GameObject* content = scene.CreateObject("Content", view);
  content->transform().SetAnchors({0, 1}, {1, 1});
  content->transform().SetPivot({0.5f, 1});
  content->transform().SetSizeDelta({0, 1000});
  scroll->content = &content->transform();
  GameObject* row = scene.CreateObject("Row", content);
  row->transform().SetAnchor({0.5f, 1});
  // The view's top edge is at y = 100 on the canvas, so 50 below it puts the row at y = 50, where
  // the press lands.
  row->transform().SetAnchoredPosition({0, -50});
  row->AddComponent<Image>();
  row->AddComponent<Button>();
  row->AddComponent<ButtonTouchHandler>()->ParentSR = scroll;
  runner.Boot();

  runner.PressCanvas({0, 50});  // on the row
  runner.MoveCanvas({0, 70});
  runner.MoveCanvas({0, 90});
  EXPECT_TRUE(scroll->dragging());
  runner.ReleaseCanvas({0, 90});
  EXPECT_FALSE(scroll->dragging());
  // The pointer went from y = 50 to 90, and the content must follow by the full 40.
  EXPECT_NEAR(content->transform().anchoredPosition().y, 40, 1e-3);
}
