#include <algorithm>

#include "platform/tween/Tween.h"

namespace engine {

TweenManager::TweenManager() = default;

// The scene is going away: its tweens end silently (their callbacks would reach into objects
// that are being torn down), and handles still held elsewhere see them as killed.
TweenManager::~TweenManager() {
  std::vector<TweenPtr> all;
  for (const TweenPtr& t : m_Tweens)
    if (t) all.push_back(t);
  for (size_t i = 0; i < all.size(); ++i)  // sequences' children, at any depth, join the end
    if (auto* s = dynamic_cast<const Sequence*>(all[i].get()))
      for (const TweenPtr& c : s->children()) all.push_back(c);
  for (const TweenPtr& t : all) {
    t->m_Manager = nullptr;
    t->m_State = Tween::State::Killed;
  }
}

void TweenManager::Add(TweenPtr t) {
  if (!t || t->m_Manager == this || t->m_InSequence || !t->IsActive()) return;
  t->m_Manager = this;
  m_Tweens.push_back(std::move(t));
}

void TweenManager::Remove(Tween* t) {
  if (!t || t->m_Manager != this) return;
  t->m_Manager = nullptr;
  auto it = std::find_if(m_Tweens.begin(), m_Tweens.end(),
                         [&](const TweenPtr& p) { return p.get() == t; });
  if (it == m_Tweens.end()) return;
  if (m_Updating > 0)
    it->reset();  // Update compacts the list when it is done
  else
    m_Tweens.erase(it);
}

void TweenManager::Update(float dt) {
  ++m_Updating;
  // Tweens created during this pass first advance next frame.
  const size_t count = m_Tweens.size();
  for (size_t i = 0; i < count; ++i) {
    const TweenPtr t = m_Tweens[i];
    if (t) t->Advance(dt);
  }
  if (--m_Updating == 0)
    m_Tweens.erase(std::remove(m_Tweens.begin(), m_Tweens.end(), nullptr), m_Tweens.end());
}

namespace {
// Calls `visit` on every active child of `s`, nested sequences included.
template <class Visit>
void EachChild(const Sequence& s, Visit& visit) {
  for (const TweenPtr& c : s.children()) {
    if (!c->IsActive()) continue;
    visit(c);
    if (auto* inner = dynamic_cast<const Sequence*>(c.get())) EachChild(*inner, visit);
  }
}
}  // namespace

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  // Collected first: kills run callbacks, which may change the list.
  std::vector<TweenPtr> hits;
  auto visit = [&](const TweenPtr& t) {
    if (match(*t)) hits.push_back(t);
  };
  for (const TweenPtr& t : m_Tweens) {
    if (!t || !t->IsActive()) continue;
    visit(t);
    if (auto* s = dynamic_cast<const Sequence*>(t.get())) EachChild(*s, visit);
  }
  for (const TweenPtr& t : hits) t->Kill(complete);
  return static_cast<int>(hits.size());
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  return KillWhere([&](const Tween& t) { return t.target() == target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
  return KillWhere([&](const Tween& t) { return t.id() == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillWhere([&](const Tween& t) { return !t.m_InSequence; }, complete);
}

int TweenManager::KillLinked(const GameObject* object) {
  if (!object) return 0;
  return KillWhere([&](const Tween& t) { return t.link() == object || t.target() == object; },
                   false);
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  bool found = false;
  auto visit = [&](const TweenPtr& t) {
    if (t->target() == target) found = true;
  };
  for (const TweenPtr& t : m_Tweens) {
    if (!t || !t->IsActive()) continue;
    visit(t);
    if (auto* s = dynamic_cast<const Sequence*>(t.get())) EachChild(*s, visit);
    if (found) return true;
  }
  return false;
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                           [](const TweenPtr& t) { return t && t->IsActive(); }));
}

}  // namespace engine
