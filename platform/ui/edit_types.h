// Settings shared by the text editors.
#pragma once

#include <string>

#include "platform/rtl/typinfo.h"

// The case an editor keeps its text in.
SX_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

// Text in the case Case, one character for one: a character whose case
// form has another length (a sharp s in upper case) stays as it is, so
// offsets into the text keep their meaning. A pair of surrogates is one
// character.
std::u16string ConvertCharCase(const std::u16string& Text, TEditCharCase Case);
