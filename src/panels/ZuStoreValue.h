#pragma once
// The two setter shapes of the settings objects: store and notify always, or only on change.

namespace zu {

// Stores Value; answers whether it differed from what was stored.
template <class T>
bool StoreValue(T& Field, const T& Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

}  // namespace zu
