#pragma once

#include <memory>
#include <stdexcept>

namespace morvane {

/// The base of everything that a Handle can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { *alive = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A pointer that knows when its object or component is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : target(&target), alive(target.alive) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("a handle was used after its object was gone");
    return *target;
  }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace morvane
