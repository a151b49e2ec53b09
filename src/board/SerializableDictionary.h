#pragma once
// A hash map that a scene description can also carry: its stored form is an array of keys and a
// parallel array of values (or of value holders, the three-parameter form). The stored arrays
// exist only around saving and loading; an absent array is std::nullopt.
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// The holder of one stored value; `data` is the value itself.
template <class TValue>
struct ValueStorage {
  TValue data;
};

template <class TKey, class TValue, class TValueStorage = void>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
  static constexpr bool kWrapped = !std::is_void_v<TValueStorage>;
  using Stored = std::conditional_t<kWrapped, TValueStorage, TValue>;

 public:
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<Stored>> m_values;

  // Before saving: the stored arrays take the entries in the map's enumeration order.
  void OnBeforeSerialize() {
    m_keys.emplace();
    m_values.emplace();
    for (const auto& [key, value] : *this) {
      m_keys->push_back(key);
      if constexpr (kWrapped) {
        Stored holder;
        holder.data = value;
        m_values->push_back(std::move(holder));
      } else {
        m_values->push_back(value);
      }
    }
  }

  // After loading: arrays of equal length replace the map's content (a repeated key keeps its
  // last value) and are dropped; missing or mismatched arrays leave the map as it was.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    this->clear();
    for (size_t i = 0; i < m_keys->size(); ++i) {
      if constexpr (kWrapped)
        (*this)[(*m_keys)[i]] = (*m_values)[i].data;
      else
        (*this)[(*m_keys)[i]] = (*m_values)[i];
    }
    m_keys.reset();
    m_values.reset();
  }
};
