#pragma once
// The scene's table of the components (and the interfaces the app wires) that others reach:
// one entry per type. `Get<T>()` is for what the scene always carries and stops the program,
// naming the type, when it is missing; `Find<T>()` is for the few parts a scene may go without.
//
// A second entry of one type is a wiring fault: it is logged and stops the program, so a scene
// built twice over, or a manager added twice, is seen at once rather than one silently winning.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Registry {
 public:
  template <class T>
  void Provide(T& object) {
    void*& slot = m_Entries[std::type_index(typeid(T))];
    if (slot && slot != &object) Fault("a second " + Name<T>() + " in one scene");
    slot = &object;
  }
  // Takes `object` out again; an entry that names another object stays.
  template <class T>
  void Withdraw(T& object) {
    auto it = m_Entries.find(std::type_index(typeid(T)));
    if (it != m_Entries.end() && it->second == &object) m_Entries.erase(it);
  }
  template <class T>
  T* Find() const {
    auto it = m_Entries.find(std::type_index(typeid(T)));
    return it == m_Entries.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& Get() const {
    T* object = Find<T>();
    if (!object) Fault(Name<T>() + " is not in the scene");
    return *object;
  }
  // The scene's own `T`, made on first use and kept until the scene ends (a table of links the
  // app binds, say): state that lives as long as the scene and no longer.
  template <class T>
  T& Own() {
    if (T* found = Find<T>()) return *found;
    auto held = std::make_shared<T>();
    m_Owned.push_back(held);
    Provide<T>(*held);
    return *held;
  }

  // Logs `what` and stops the program.
  [[noreturn]] static void Fault(const std::string& what);
  template <class T>
  static std::string Name() {
    return Demangle(typeid(T).name());
  }

 private:
  static std::string Demangle(const char* name);
  std::unordered_map<std::type_index, void*> m_Entries;
  std::vector<std::shared_ptr<void>> m_Owned;
};

}  // namespace engine
