// The text form of what a component stores, for the tests of storage rules.
#pragma once

#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"

// Root written by the stream writer, in the text form.
inline std::string SaveAsText(TComponent& Root) {
    TMemoryStream binary;
    TWriter(binary, 4096).WriteRootComponent(&Root);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

// Reads Text into Root.
inline void LoadFromText(TComponent& Root, const std::string& Text) {
    TStringStream source(Text);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TReader(binary, 4096).ReadRootComponent(&Root);
}

// The lines of a root property Path holding the two stops of a new gradient.
inline std::string DefaultStopsText(const std::string& Path) {
    return "  " + Path +
           " = <\n"
           "    item\n"
           "      Color = '#FF000000'\n"
           "    end\n"
           "    item\n"
           "      Color = '#FFFFFFFF'\n"
           "      Offset = 1.0\n"
           "    end>\n";
}
