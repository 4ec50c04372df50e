// The usual setter body: assigns the value when it differs and reports
// whether it did, so the setter notifies only on a real change.
//
//   void TsxBounds::SetLeft(float Value) {
//       if (UpdateField(FLeft, Value)) Changed();
//   }
#pragma once

#include <utility>

template <class V, class U>
bool UpdateField(V& Field, U&& Value) {
    if (Field == Value) return false;
    Field = std::forward<U>(Value);
    return true;
}
