// The platform's clipboard, as text:
//
//   Clipboard().SetAsText(UTF16ToUTF8(Selected));
//   std::u16string pasted = UTF8ToUTF16(Clipboard().AsText());
//
// Text crosses this boundary as UTF-8, the way the platform hands it over;
// editors convert their wide text on their side. Without a platform
// application (a test that starts none) the clipboard is a text kept in the
// process, so code that copies and pastes runs without a display.
#pragma once

#include <string>

class TClipboard {
public:
    // The clipboard's plain text; empty when it holds none.
    std::string AsText() const;
    // Replaces what the clipboard holds with Value as plain text. Invalid
    // UTF-8 arrives as U+FFFD.
    void SetAsText(const std::string& Value);
    // Empties the clipboard.
    void Clear();
};

// The one clipboard of the program.
TClipboard& Clipboard();
