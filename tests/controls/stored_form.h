// Stored forms in tests: the text form a form writes, and its components
// found by name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/forms.h"

namespace formfx {

inline std::string WrittenText(TForm& Form) {
    TMemoryStream binary;
    TWriter(binary, 4096).WriteRootComponent(&Form);
    binary.SetPosition(0);
    TStringStream text("");
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

// A form read from the text form of a stored form.
inline TOwned<TForm> ReadFormText(const std::string& Text) {
    RegisterClass(TForm::StaticClass());
    TStringStream text(Text);
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    TOwned<TForm> form(new TForm(nullptr));
    form->LoadFromStream(binary);
    return form;
}

template <class T>
T* Find(TComponent& Owner, const char* Name) {
    T* found = dynamic_cast<T*>(Owner.FindComponent(Name));
    EXPECT_NE(found, nullptr) << Name;
    return found;
}

}  // namespace formfx
