// The one-string stream properties through which value objects store
// themselves ("Rect", "Point") instead of their published fields.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/persistent.h"

// Defines the text property Name: written as Get() when HasData, handed to
// Set when read.
void sxDefineTextProperty(TFiler& Filer, const std::string& Name, std::function<std::string()> Get,
                          std::function<void(const std::string&)> Set, bool HasData);
