#pragma once
// A call from a lower subsystem up to a higher one, connected when the program is put
// together. Each hook names itself in its owner's list, so a test can see that none was left
// unconnected; calling an unconnected hook is a fault in the program and ends it with the
// hook's name.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tocotte {

class HookSlot {
 public:
  HookSlot(std::vector<const HookSlot*>& list, std::string_view name) : name_(name) {
    list.push_back(this);
  }
  HookSlot(const HookSlot&) = delete;
  HookSlot& operator=(const HookSlot&) = delete;
  std::string_view name() const { return name_; }
  virtual bool connected() const = 0;

 protected:
  ~HookSlot() = default;
  [[noreturn]] void Unconnected() const {
    std::fprintf(stderr, "tocotte: hook %.*s called before it was connected\n",
                 static_cast<int>(name_.size()), name_.data());
    std::abort();
  }

 private:
  std::string_view name_;
};

template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> final : public HookSlot {
 public:
  using HookSlot::HookSlot;
  void Connect(std::function<Result(Args...)> target) { target_ = std::move(target); }
  bool connected() const override { return static_cast<bool>(target_); }
  Result operator()(Args... args) const {
    if (!target_) Unconnected();
    return target_(std::forward<Args>(args)...);
  }

 private:
  std::function<Result(Args...)> target_;
};

}  // namespace tocotte
