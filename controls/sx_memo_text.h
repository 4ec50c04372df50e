// TsxMemoText: the memo's text held with a gap at the last edit.
//
// Typing in the middle of a large text must not move the rest of it at
// every key: the free room stands where the edits happen, so an edit moves
// only the characters between it and the previous one. The whole text as one
// string is made on request, by closing the gap.
#pragma once

#include <string>
#include <string_view>

class TsxMemoText {
public:
    int Length() const { return static_cast<int>(FBuffer.size()) - FGapLength; }
    bool Empty() const { return Length() == 0; }
    char16_t operator[](int Index) const { return FBuffer[static_cast<size_t>(Index < FGapStart ? Index : Index + FGapLength)]; }

    // The text becomes S, with room reserved for typing after it.
    void Assign(std::u16string_view S);
    // Removed characters at Offset give way to Inserted (which may be part of this text).
    void Replace(int Offset, int Removed, std::u16string_view Inserted);

    std::u16string Substr(int From, int Count) const;
    // Characters [From, To) side by side; valid until the text is changed or
    // viewed again.
    std::u16string_view View(int From, int To) const;
    // The whole text; the gap is closed for it.
    const std::u16string& Whole() const;
    bool Equals(std::u16string_view S) const;

private:
    // Moves the gap to Offset of the text.
    void MoveGap(int Offset) const;
    // At least Needed characters of gap.
    void Widen(int Needed);

    // The text's characters with FGapLength unused ones at FGapStart; mutable
    // because reading it whole or in one piece moves the gap.
    mutable std::u16string FBuffer;
    mutable int FGapStart = 0;
    mutable int FGapLength = 0;
};
