#pragma once
// Events: typed callables that take the sender first.
//
//   TEvent<Args...> holds a handler void(TObject* Sender, Args...). Bind it to a member function
//   (ev.Bind(form, &TForm1::ButtonClick)) or assign a lambda (ev = [](TObject*) { ... }).
//   Test it with `if (FOnChange) FOnChange(this);` (calling an empty event does nothing).
//   Two events compare equal when both are empty or both are bound to the same object and
//   member function; lambdas compare equal to nothing but an empty event never.
//   An event bound from a form file remembers the handler name it was bound by.
//   A handler may free the object that holds the event (a button freed in its own OnClick):
//   the call keeps the handler alive until it returns.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/classes/Object.h"

namespace vcl {

// What every event shares, independent of its argument types; the property tables see events
// through this class.
class TEventBase {
 public:
  bool Assigned() const { return FAssigned; }
  explicit operator bool() const { return FAssigned; }

  // The name of the published method the event was bound to by a form file, or empty.
  const String& HandlerName() const { return FHandlerName; }
  void SetHandlerName(String name) { FHandlerName = std::move(name); }

  // The object a member function is bound to (nullptr for lambdas and empty events).
  const void* TargetObject() const { return FTarget; }
  // True when the event calls `method` of `object`.
  template <class T, class M>
  bool IsBoundTo(const T* object, M method) const {
    return FTarget != nullptr && FTarget == Identity(object) && FMethodType &&
           *FMethodType == typeid(M) && SameMethodBytes(method);
  }
  bool SameTarget(const TEventBase& other) const;

  // typeid(TEvent<Args...>) of the event; published methods are matched against it.
  const std::type_info& Signature() const { return *FSignature; }

 protected:
  explicit TEventBase(const std::type_info& signature) : FSignature(&signature) {}

  template <class T>
  static const void* Identity(const T* object) {
    if constexpr (std::is_base_of_v<TObject, T>) {
      return static_cast<const TObject*>(object);
    } else {
      return object;
    }
  }
  template <class M>
  void RememberMethod(const void* target, M method) {
    static_assert(sizeof(M) <= sizeof(FMethodBytes), "member function pointer too large");
    FTarget = target;
    FMethodType = &typeid(M);
    std::memset(FMethodBytes, 0, sizeof(FMethodBytes));
    std::memcpy(FMethodBytes, &method, sizeof(M));
  }
  template <class M>
  bool SameMethodBytes(M method) const {
    unsigned char bytes[sizeof(FMethodBytes)] = {};
    std::memcpy(bytes, &method, sizeof(M));
    return std::memcmp(bytes, FMethodBytes, sizeof(FMethodBytes)) == 0;
  }
  void Reset(bool assigned) {
    FAssigned = assigned;
    FTarget = nullptr;
    FMethodType = nullptr;
    FHandlerName.clear();
  }

 private:
  const std::type_info* FSignature;
  bool FAssigned = false;
  const void* FTarget = nullptr;
  const std::type_info* FMethodType = nullptr;
  alignas(void*) unsigned char FMethodBytes[2 * sizeof(void*)] = {};
  String FHandlerName;
};

template <class... Args>
class TEvent : public TEventBase {
 public:
  using THandler = std::function<void(TObject* Sender, Args...)>;

  TEvent() : TEventBase(typeid(TEvent)) {}
  TEvent(std::nullptr_t) : TEvent() {}
  template <class F>
  requires(std::is_invocable_v<F&, TObject*, Args...> &&
           !std::is_base_of_v<TEventBase, std::decay_t<F>>) TEvent(F&& handler)
      : TEvent() {
    THandler callable(std::forward<F>(handler));
    const bool assigned = static_cast<bool>(callable);
    if (assigned) FHandler = std::make_shared<const THandler>(std::move(callable));
    Reset(assigned);
  }

  // Binds a member function; the object must outlive the binding (as with the framework's
  // method pointers, free notification is how holders learn that it went away).
  template <class T, class C>
  requires std::is_base_of_v<C, T> TEvent& Bind(T* object, void (C::*method)(TObject*, Args...)) {
    FHandler = std::make_shared<const THandler>([object, method](TObject* sender, Args... args) {
      (object->*method)(sender, std::forward<Args>(args)...);
    });
    Reset(true);
    RememberMethod(Identity(object), method);
    return *this;
  }

  void Clear() {
    FHandler.reset();
    Reset(false);
  }
  TEvent& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  void operator()(TObject* sender, Args... args) const {
    if (!FHandler) return;
    const std::shared_ptr<const THandler> running = FHandler;
    (*running)(sender, std::forward<Args>(args)...);
  }

  friend bool operator==(const TEvent& a, const TEvent& b) { return a.SameTarget(b); }

 private:
  std::shared_ptr<const THandler> FHandler;
};

using TNotifyEvent = TEvent<>;

}  // namespace vcl
