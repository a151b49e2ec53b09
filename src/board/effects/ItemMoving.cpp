/*
 * Shows the icon, hands it to the spline walker and hides it again when the walker reports the
 * end.
 */
#include "board/effects/ItemMoving.h"

#include "board/effects/MyBezierSplineWalker.h"
#include "platform/GameObject.h"

void ItemMoving::Awake() {
  // Added once here, so repeated flights do not pile up listeners.
  if (myBezierSplineWalker)
    myBezierSplineWalker->onMyPathCompleted.push_back([this] { OnMyPathCompleted(); });
}

void ItemMoving::Moving(engine::Vec2 startPos) {
  if (!myBezierSplineWalker) return;
  gameObject()->SetActive(true);
  transform().SetPosition(startPos);
  transform().SetLocalScale(1);
  // The walker's own duration is passed back to it, so only the spline changes.
  myBezierSplineWalker->InitMove(myBezierSpline, myBezierSplineWalker->duration);
  myBezierSplineWalker->SetStartMove();
  myBezierSplineWalker->SetEnabled(true);
}

void ItemMoving::OnMyPathCompleted() {
  gameObject()->SetActive(false);
  if (myBezierSplineWalker) myBezierSplineWalker->SetEnabled(false);
}
