#pragma once

#include <memory>

namespace platform {

// Base of everything that a Handle can name.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> lifetime() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

 protected:
  ~Tracked() = default;

 private:
  mutable std::shared_ptr<char> token_;
};

// A pointer to an object or component that reads as empty once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) lifetime_ = target->lifetime();
  }

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !lifetime_.expired(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace platform
