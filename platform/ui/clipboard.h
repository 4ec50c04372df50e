// The platform's clipboard, as text and as a picture:
//
//   Clipboard().SetAsText(UTF16ToUTF8(Selected));
//   std::u16string pasted = UTF8ToUTF16(Clipboard().AsText());
//
// Text crosses this boundary as UTF-8, the way the platform hands it over;
// editors convert their wide text on their side. Pictures cross it as a
// platform bitmap (32 bits a pixel). Without a graphical application (a test
// that starts none, or a toolkit application without a display of its own)
// the clipboard is kept in the process, so code that copies and pastes runs
// without a display.
#pragma once

#include <string>

class TBitmap;

class TClipboard {
public:
    // The clipboard's plain text; empty when it holds none.
    std::string AsText() const;
    // Replaces what the clipboard holds with Value as plain text. Invalid
    // UTF-8 arrives as U+FFFD.
    void SetAsText(const std::string& Value);
    // Whether the clipboard holds a picture.
    bool HasPicture() const;
    // Picture := the clipboard's picture; false, Picture unchanged, when it
    // holds none.
    bool GetPicture(TBitmap& Picture) const;
    // Replaces what the clipboard holds with Picture.
    void SetPicture(const TBitmap& Picture);
    // Empties the clipboard.
    void Clear();
};

// The one clipboard of the program.
TClipboard& Clipboard();
