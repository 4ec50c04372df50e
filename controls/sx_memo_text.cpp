// TsxMemoText: the gap buffer.
#include "controls/sx_memo_text.h"

#include <algorithm>

namespace {
using Traits = std::char_traits<char16_t>;
// The room kept for typing, beside the text's own length: it is used up
// only after a sixteenth of the text has been typed, so widening it is rare.
constexpr int MinimumRoom = 64;
int RoomFor(int Length) { return Length / 16 + MinimumRoom; }
}  // namespace

void TsxMemoText::Assign(std::u16string_view S) {
    const size_t room = S.size() + static_cast<size_t>(RoomFor(static_cast<int>(S.size())));
    if (FBuffer.capacity() < room) {
        // Nothing of the old text needs copying into the larger buffer.
        FBuffer.clear();
        FBuffer.reserve(room);
    }
    FBuffer.assign(S);
    FGapStart = static_cast<int>(S.size());
    FGapLength = 0;
}

void TsxMemoText::MoveGap(int Offset) const {
    if (FGapLength > 0) {
        char16_t* data = FBuffer.data();
        if (Offset < FGapStart)
            Traits::move(data + Offset + FGapLength, data + Offset, static_cast<size_t>(FGapStart - Offset));
        else if (Offset > FGapStart)
            Traits::move(data + FGapStart, data + FGapStart + FGapLength, static_cast<size_t>(Offset - FGapStart));
    }
    FGapStart = Offset;
}

void TsxMemoText::Widen(int Needed) {
    // The room Assign reserved is used as it is; a larger buffer is made only
    // once that is typed full, and then by one copy.
    const int room = RoomFor(Length());
    const int gap = Needed <= room ? room : Needed + room;
    const size_t tailFrom = static_cast<size_t>(FGapStart + FGapLength);
    const size_t tail = FBuffer.size() - tailFrom;
    const size_t size = static_cast<size_t>(Length() + gap);
    if (size <= FBuffer.capacity()) {
        FBuffer.resize(size);
        char16_t* data = FBuffer.data();
        Traits::move(data + FGapStart + gap, data + tailFrom, tail);
    } else {
        std::u16string wider;
        wider.reserve(size);
        wider.append(FBuffer, 0, static_cast<size_t>(FGapStart));
        wider.resize(static_cast<size_t>(FGapStart + gap));
        wider.append(FBuffer, tailFrom, tail);
        FBuffer.swap(wider);
    }
    FGapLength = gap;
}

void TsxMemoText::Replace(int Offset, int Removed, std::u16string_view Inserted) {
    // Text taken from this buffer moves with the gap: it is copied first.
    std::u16string own;
    if (!Inserted.empty() && Inserted.data() >= FBuffer.data() && Inserted.data() < FBuffer.data() + FBuffer.size()) {
        own.assign(Inserted);
        Inserted = own;
    }
    MoveGap(Offset);
    FGapLength += Removed;
    const int count = static_cast<int>(Inserted.size());
    if (count > FGapLength) Widen(count);
    Traits::copy(FBuffer.data() + FGapStart, Inserted.data(), Inserted.size());
    FGapStart += count;
    FGapLength -= count;
}

std::u16string TsxMemoText::Substr(int From, int Count) const {
    std::u16string s;
    s.reserve(static_cast<size_t>(Count));
    const int To = From + Count;
    if (From < FGapStart) s.append(FBuffer, static_cast<size_t>(From), static_cast<size_t>(std::min(To, FGapStart) - From));
    if (To > FGapStart) {
        const int from = std::max(From, FGapStart);
        s.append(FBuffer, static_cast<size_t>(from + FGapLength), static_cast<size_t>(To - from));
    }
    return s;
}

std::u16string_view TsxMemoText::View(int From, int To) const {
    if (From < FGapStart && To > FGapStart) MoveGap(FGapStart - From < To - FGapStart ? From : To);
    const int shift = From < FGapStart ? 0 : FGapLength;
    return std::u16string_view(FBuffer).substr(static_cast<size_t>(From + shift), static_cast<size_t>(To - From));
}

const std::u16string& TsxMemoText::Whole() const {
    if (FGapLength > 0) {
        const int length = Length();
        MoveGap(length);
        FBuffer.resize(static_cast<size_t>(length));
        FGapLength = 0;
    }
    return FBuffer;
}

bool TsxMemoText::Equals(std::u16string_view S) const {
    if (static_cast<int>(S.size()) != Length()) return false;
    const std::u16string_view buffer = FBuffer;
    const size_t before = static_cast<size_t>(FGapStart);
    return S.substr(0, before) == buffer.substr(0, before) &&
           S.substr(before) == buffer.substr(before + static_cast<size_t>(FGapLength));
}
