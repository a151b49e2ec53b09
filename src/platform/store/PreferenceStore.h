#pragma once
// The key-value preference store of the device: text and 32-bit integer values by key.
// Every Set and Delete is durable at once. A text key read as an integer gives the default, and
// an integer key read as a text gives the default, as on the devices.
#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // SetString whose file write may finish after the call returns, off the caller's thread: the
  // value reads back at once, and a store that writes in the background keeps only the newest of
  // the writes still waiting (the file always holds a whole, earlier or later, content). Any
  // later Set or Delete, Flush and the store's end wait for it. Here: SetString.
  virtual void SetStringSoon(const std::string& key, const std::string& value) { SetString(key, value); }
  // Returns once every write handed over so far is on the disk (or has failed).
  virtual void Flush() {}
};

// Kept in memory only: for tests and the simulator.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<std::string, int>;
  bool HasKey(const std::string& key) const override { return m_Values.count(key) != 0; }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override {
    auto it = m_Values.find(key);
    if (it == m_Values.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
  }
  int GetInt(const std::string& key, int fallback = 0) const override {
    auto it = m_Values.find(key);
    if (it == m_Values.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
  }
  void SetString(const std::string& key, const std::string& value) override { m_Values[key] = value; }
  void SetInt(const std::string& key, int value) override { m_Values[key] = value; }
  void DeleteKey(const std::string& key) override { m_Values.erase(key); }
  void DeleteAll() override { m_Values.clear(); }
  const std::map<std::string, Value>& values() const { return m_Values; }

 private:
  std::map<std::string, Value> m_Values;
};

}  // namespace engine
