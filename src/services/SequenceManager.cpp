#include "services/SequenceManager.h"

#include <algorithm>

engine::SequencePtr SequenceManager::CreateSequence() {
  auto seq = engine::Sequence::Create();
  m_Liset_Sequence.push_back(seq);
  return seq;
}

void SequenceManager::DeleteSequence(const engine::SequencePtr& seq) {
  auto& list = m_Liset_Sequence;
  // Removes each equal handle; an unregistered sequence changes nothing.
  list.erase(std::remove(list.begin(), list.end(), seq), list.end());
}

void SequenceManager::KillAllSequence() {
  // Taken off the list first: a kill handler that unregisters its sequence finds it gone.
  auto running = std::move(m_Liset_Sequence);
  m_Liset_Sequence.clear();
  for (auto& seq : running)
    if (seq) seq->Kill();
}
