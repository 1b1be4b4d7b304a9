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
// through this class. An event is two pointers wide: whatever it is bound to lives in a shared,
// immutable binding, so a control with twenty unassigned events stays small.
class TEventBase {
 public:
  bool Assigned() const { return FBinding && FBinding->Assigned; }
  explicit operator bool() const { return Assigned(); }

  // The name of the published method the event was bound to by a form file, or empty.
  const String& HandlerName() const;
  void SetHandlerName(String name);

  // The object a member function is bound to (nullptr for lambdas and empty events).
  const void* TargetObject() const { return FBinding ? FBinding->Target : nullptr; }
  // True when the event calls `method` of `object`.
  template <class T, class M>
  bool IsBoundTo(const T* object, M method) const {
    return FBinding && FBinding->Target != nullptr && FBinding->Target == Identity(object) &&
           FBinding->MethodType && *FBinding->MethodType == typeid(M) &&
           FBinding->SameMethodBytes(method);
  }
  bool SameTarget(const TEventBase& other) const;

  // typeid(TEvent<Args...>) of the event; published methods are matched against it.
  const std::type_info& Signature() const { return *FSignature; }

 protected:
  // What the event calls and how it was bound. TEvent derives the one that holds the handler.
  struct TBinding {
    virtual ~TBinding() = default;
    bool Assigned = false;
    const void* Target = nullptr;
    const std::type_info* MethodType = nullptr;
    alignas(void*) unsigned char MethodBytes[2 * sizeof(void*)] = {};
    String HandlerName;

    template <class M>
    void RememberMethod(const void* target, M method) {
      static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
      Target = target;
      MethodType = &typeid(M);
      std::memcpy(MethodBytes, &method, sizeof(M));
    }
    template <class M>
    bool SameMethodBytes(M method) const {
      unsigned char bytes[sizeof(MethodBytes)] = {};
      std::memcpy(bytes, &method, sizeof(M));
      return std::memcmp(bytes, MethodBytes, sizeof(MethodBytes)) == 0;
    }
    // A copy of the same kind, for changing the handler name.
    virtual std::shared_ptr<TBinding> Clone() const = 0;
  };
  // The binding of an event that was given a handler name but no handler.
  struct TNameOnlyBinding;

  explicit TEventBase(const std::type_info& signature) : FSignature(&signature) {}

  template <class T>
  static const void* Identity(const T* object) {
    if constexpr (std::is_base_of_v<TObject, T>) {
      return static_cast<const TObject*>(object);
    } else {
      return object;
    }
  }
  const std::shared_ptr<const TBinding>& SharedBinding() const { return FBinding; }
  void SetBinding(std::shared_ptr<const TBinding> binding) { FBinding = std::move(binding); }

 private:
  const std::type_info* FSignature;
  std::shared_ptr<const TBinding> FBinding;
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
    auto binding = std::make_shared<THandlerBinding>();
    binding->Handler = THandler(std::forward<F>(handler));
    binding->Assigned = static_cast<bool>(binding->Handler);
    if (binding->Assigned) SetBinding(std::move(binding));
  }

  // Binds a member function; the object must outlive the binding (as with the framework's
  // method pointers, free notification is how holders learn that it went away).
  template <class T, class C>
  requires std::is_base_of_v<C, T> TEvent& Bind(T* object, void (C::*method)(TObject*, Args...)) {
    auto binding = std::make_shared<THandlerBinding>();
    binding->Handler = [object, method](TObject* sender, Args... args) {
      (object->*method)(sender, std::forward<Args>(args)...);
    };
    binding->Assigned = true;
    binding->RememberMethod(Identity(object), method);
    SetBinding(std::move(binding));
    return *this;
  }

  void Clear() { SetBinding(nullptr); }
  TEvent& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  void operator()(TObject* sender, Args... args) const {
    if (!Assigned()) return;
    // The binding stays alive until the handler returns, even if it frees the event's holder.
    const std::shared_ptr<const TBinding> running = SharedBinding();
    static_cast<const THandlerBinding&>(*running).Handler(sender, std::forward<Args>(args)...);
  }

  friend bool operator==(const TEvent& a, const TEvent& b) { return a.SameTarget(b); }

 private:
  struct THandlerBinding : TBinding {
    THandler Handler;
    std::shared_ptr<TBinding> Clone() const override {
      return std::make_shared<THandlerBinding>(*this);
    }
  };
};

using TNotifyEvent = TEvent<>;

}  // namespace vcl
