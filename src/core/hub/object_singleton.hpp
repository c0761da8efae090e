#pragma once

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <typeinfo>

#include "core/prelude.hpp"
#include "platform/scene/stage.hpp"

namespace farshore {

// Base of the managers that are reached by type. A manager is found once it is shown, stays known
// while it is hidden again, and is looked for afresh after it has been destroyed.
template <class Manager>
class ObjectSingleton : public Component {
 public:
  static Manager* FindInstance() {
    if (!instance) instance = stage().findShown<Manager>();
    return instance.get();
  }

  static Manager& Instance() {
    if (Manager* found = FindInstance()) return *found;
    throw std::logic_error("the scene has no " + boost::core::demangle(typeid(Manager).name()));
  }

  // Whether a live manager is known already; does not look for one.
  static bool IsInit() { return static_cast<bool>(instance); }

 private:
  static inline Handle<Manager> instance;
};

}  // namespace farshore
