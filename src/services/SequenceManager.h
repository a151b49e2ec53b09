#pragma once
// The registry of running tween sequences that do work when they complete, so that leaving a
// game can kill them all at once.
//
// Pattern: seq = CreateSequence(); build it; in its completion callback do the work and call
// DeleteSequence(seq). A sequence killed by KillAllSequence never runs that callback. The scene
// builder hands the registry to whoever starts such sequences.
#include <vector>

#include "platform/Component.h"
#include "platform/tween/Tween.h"

class SequenceManager : public engine::Component {
 public:
  std::vector<engine::SequencePtr> m_Liset_Sequence;

  // A new, empty sequence, registered.
  engine::SequencePtr CreateSequence();
  // Unregisters `seq`; the sequence itself is not touched.
  void DeleteSequence(const engine::SequencePtr& seq);
  // Kills every registered sequence without completing it, then empties the list.
  void KillAllSequence();
};
