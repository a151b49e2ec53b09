/*
 * Checks how PoolManager lends copies of a template and takes them back, and how a
 * SerializableDictionary passes between its map and its stored arrays. A lent copy is OCCUPIED,
 * active and under the borrower's parent; Recycle makes it ready again and puts it under the
 * pool's object.
 */
#include <gtest/gtest.h>

#include "board/PoolManager.h"
#include "board/SerializableDictionary.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"

namespace {

class PoolTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  PoolManager* pool = nullptr;
  Recycler* tmpl = nullptr;
  engine::GameObject* parent = nullptr;

  // The same function builds the template and is stored in it as the prefab for further copies.
  // The template stands under a switched-off object, so it is not active in the scene itself.
  void SetUp() override {
    auto& s = runner.scene();
    pool = s.CreateObject("Pool")->AddComponent<PoolManager>();
    engine::GameObject* templates = s.CreateObject("Templates");
    templates->SetActive(false);
    engine::Prefab prefab = [](engine::GameObject* p) {
      auto* o = p->scene().CreateObject("Copy", p);
      o->AddComponent<Recycler>();
      return o;
    };
    tmpl = prefab(templates)->GetComponent<Recycler>();
    tmpl->prefab = prefab;
    parent = s.CreateObject("Parent");
    runner.Boot();
  }
  Recycler* Take() { return pool->GetObject(tmpl, &parent->transform()); }
};

// c goes back before a, so a queue in order of return would lend c first; the pool lends a, which
// it made earlier.
TEST_F(PoolTest, GrowsOnDemandAndReusesTheOldestReadyCopy) {
  Recycler* a = Take();
  EXPECT_EQ(pool->PoolSize(tmpl), 1u);
  Recycler* b = Take();
  Recycler* c = Take();
  EXPECT_EQ(pool->PoolSize(tmpl), 3u);
  EXPECT_NE(a, b);
  for (Recycler* r : {a, b, c}) {
    EXPECT_EQ(r->State, RECYCLE_STATE::OCCUPIED);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_EQ(r->gameObject()->parent(), parent);
  }
  c->Recycle();
  a->Recycle();
  EXPECT_TRUE(a->IsPrepared());
  EXPECT_EQ(a->gameObject()->parent(), pool->gameObject());
  EXPECT_EQ(Take(), a);  // first in list order, not the last given back
  EXPECT_EQ(Take(), c);
  EXPECT_EQ(pool->PoolSize(tmpl), 3u);
}

// Being inactive is not enough for reuse: a copy has to be given back through its Recycler.
TEST_F(PoolTest, CopySwitchedOffWithoutRestoreIsNotReused) {
  Recycler* a = Take();
  a->gameObject()->SetActive(false);
  EXPECT_NE(Take(), a);
}

// A refused second call leaves the pool at 2 and does not grow it to 5. The Take then uses a copy
// made in advance, so the size still stays at 2.
TEST_F(PoolTest, CreatePoolRefusesAbsentOrPooledTemplates) {
  EXPECT_FALSE(pool->CreatePool(nullptr, 3));
  EXPECT_TRUE(pool->CreatePool(tmpl, 2));
  EXPECT_EQ(pool->PoolSize(tmpl), 2u);
  EXPECT_FALSE(pool->CreatePool(tmpl, 5));
  EXPECT_EQ(pool->PoolSize(tmpl), 2u);
  Take();
  EXPECT_EQ(pool->PoolSize(tmpl), 2u);
}

TEST_F(PoolTest, DelayedReturnComesBackAfterItsTime) {
  Recycler* a = Take();
  a->RecycleDelay(0.5f);
  runner.RunSeconds(0.4f);
  EXPECT_EQ(a->State, RECYCLE_STATE::OCCUPIED);
  runner.RunSeconds(0.2f);
  EXPECT_TRUE(a->IsPrepared());
}

// Two keys with one value are ignored and the map keeps 1 = 10. Matching arrays replace the whole
// map, and of a repeated key the last value wins, so 3 gives 33 and the size is 2.
TEST(SerializableDictionaryTest, StoredArraysReplaceTheMapOnlyWhenTheyMatch) {
  SerializableDictionary<int, int> d;
  d[1] = 10;
  d.m_keys = std::vector<int>{1, 2};
  d.m_values = std::vector<int>{5};
  d.OnAfterDeserialize();
  // The size is checked before indexing, because indexing an absent key would add it.
  EXPECT_EQ(d.size(), 1u);
  EXPECT_EQ(d[1], 10);

  d.m_keys = std::vector<int>{3, 4, 3};
  d.m_values = std::vector<int>{30, 40, 33};
  d.OnAfterDeserialize();
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d[3], 33);
  EXPECT_FALSE(d.m_keys.has_value());

  SerializableDictionary<int, int, ValueStorage<int>> wrapped;
  wrapped[7] = 70;
  wrapped.OnBeforeSerialize();
  ASSERT_EQ(wrapped.m_values->size(), 1u);
  EXPECT_EQ((*wrapped.m_values)[0].data, 70);
}

}  // namespace
