/*
 * Behaviour shared by every wide-string list, built only on the virtual primitives a concrete list
 * supplies: Get, GetCount, Insert, Delete, PutObject and the rest. Text joining and splitting,
 * name=value lookup, bulk copying, exchanging and moving, and conversion to and from 8-bit lists
 * are composed from them. Bulk edits run inside sxWithUpdate, so a concrete list's SetUpdateState
 * sees one update around them. FUpdateCount counts nesting, and FSorted decides whether SetValue
 * replaces in place or removes and re-adds.
 */
#include "scene/sx_classes_widestrings.h"

#include <algorithm>

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"

namespace {
constexpr char16_t NameValueSeparator = u'=';
constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// Codes 10 to 13 are LF, VT, FF and CR, so all four end a line.
bool IsLineEnd(char16_t C) { return (C >= 10 && C <= 13) || C == 0x2028 || C == 0x2029; }

// The part before (Name) or after (value) the first "=", or nothing when the text has none.
bool SplitNameValue(const std::u16string& S, std::u16string* Name, std::u16string* Value) {
    // Only the first "=" splits: "a=b=c" gives name "a" and value "b=c".
    const auto at = S.find(NameValueSeparator);
    if (at == std::u16string::npos) return false;
    if (Name) *Name = S.substr(0, at);
    if (Value) *Value = S.substr(at + 1);
    return true;
}
}  // namespace

// Limit is exclusive: Index equal to Limit raises.
void TsxWideStrings::CheckIndex(int Index, int Limit) {
    if (Index < 0 || Index >= Limit) RaiseListIndexError(Index);
}

int TsxWideStrings::CompareStrings(const std::u16string& S1, const std::u16string& S2) const { return 0; }

std::u16string TsxWideStrings::GetTextStr() const {
    const int count = GetCount();
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(count));
    // Each line counts two extra for CR LF, so the joined text is reserved at its final length.
    size_t length = 0;
    for (int i = 0; i < count; ++i) {
        lines.push_back(Get(i));
        length += lines.back().size() + 2;
    }
    std::u16string text;
    text.reserve(length);
    for (const std::u16string& line : lines) {
        text += line;
        text += CR;
        text += LF;
    }
    return text;
}

void TsxWideStrings::Put(int Index, const std::u16string& S) {
    CheckIndex(Index, GetCount());
    // The object is read before Delete, which removes it with the item.
    TObject* object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

void TsxWideStrings::SetTextStr(const std::u16string& Value) {
    sxWithUpdate(*this, [&] {
        Clear();
        // The text ends at its first U+0000.
        const size_t end = std::min(Value.find(u'\0'), Value.size());
        size_t start = 0;
        size_t i = 0;
        while (i < end) {
            const char16_t c = Value[i];
            if (!IsLineEnd(c)) {
                ++i;
                continue;
            }
            Add(Value.substr(start, i - start));
            ++i;
            // CR followed by LF is one line end: "a\r\nb" gives "a", "b", while "a\n\rb" gives
            // "a", "", "b".
            if (c == CR && i < end && Value[i] == LF) ++i;
            start = i;
        }
        // Text after the last line end; "a\n" adds only "a".
        if (start < end) Add(Value.substr(start, end - start));
    });
}

void TsxWideStrings::SetText(const char16_t* P) { SetTextStr(P ? std::u16string(P) : std::u16string()); }

int TsxWideStrings::Add(const std::u16string& S) {
    // The count before Insert is the end, so Add appends here; a sorted list's own Add places the
    // text instead.
    const int index = GetCount();
    Insert(index, S);
    return index;
}

int TsxWideStrings::AddObject(const std::u16string& S, TObject* AObject) {
    const int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TsxWideStrings::InsertObject(int Index, const std::u16string& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TsxWideStrings::AddAnsiStrings(const TStrings& Strings) {
    sxWithUpdate(*this, [&] {
        const int count = Strings.Count();
        // The source list's objects are carried over unchanged alongside the converted texts.
        for (int i = 0; i < count; ++i) AddObject(UTF8ToUTF16(Strings.Get(i)), Strings.GetObject(i));
    });
}

void TsxWideStrings::AddStrings(const TsxWideStrings& Strings) {
    sxWithUpdate(*this, [&] {
        // Counted once, so that appending a list to itself ends.
        const int count = Strings.GetCount();
        for (int i = 0; i < count; ++i) AddObject(Strings.Get(i), Strings.GetObject(i));
    });
}

void TsxWideStrings::Exchange(int Index1, int Index2) {
    // Both indexes are checked before the update opens, so a bad one changes nothing.
    CheckIndex(Index1, GetCount());
    CheckIndex(Index2, GetCount());
    sxWithUpdate(*this, [&] {
        const std::u16string text = Get(Index1);
        TObject* object = GetObject(Index1);
        // Put keeps each slot's own object, so the objects are swapped separately afterwards.
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, text);
        PutObject(Index2, object);
    });
}

void TsxWideStrings::Move(int CurIndex, int NewIndex) {
    // Equal indexes return before any check, even out of range.
    if (CurIndex == NewIndex) return;
    // NewIndex counts after the removal, so both lie within the present items.
    CheckIndex(CurIndex, GetCount());
    CheckIndex(NewIndex, GetCount());
    sxWithUpdate(*this, [&] {
        // Text and object are copied before Delete removes them.
        const std::u16string text = Get(CurIndex);
        TObject* object = GetObject(CurIndex);
        Delete(CurIndex);
        InsertObject(NewIndex, text, object);
    });
}

int TsxWideStrings::IndexOf(const std::u16string& S) const {
    const int count = GetCount();
    // Linear scan; a list that can search faster overrides this.
    for (int i = 0; i < count; ++i)
        if (CompareStrings(Get(i), S) == 0) return i;
    return -1;
}

int TsxWideStrings::IndexOfName(const std::u16string& Name) const {
    const int count = GetCount();
    std::u16string name;
    // Items without "=" are skipped, not compared as names.
    for (int i = 0; i < count; ++i)
        if (SplitNameValue(Get(i), &name, nullptr) && CompareStrings(name, Name) == 0) return i;
    return -1;
}

int TsxWideStrings::IndexOfValue(const std::u16string& Value) const {
    const int count = GetCount();
    std::u16string value;
    for (int i = 0; i < count; ++i)
        if (SplitNameValue(Get(i), nullptr, &value) && CompareStrings(value, Value) == 0) return i;
    return -1;
}

void TsxWideStrings::BeginUpdate() {
    // Only the step from 0 to 1 calls SetUpdateState(true); nested calls just count.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TsxWideStrings::EndUpdate() {
    // An unbalanced call would leave the count below 0 and silence every later event.
    if (FUpdateCount == 0) return;
    // Only the step back to 0 calls SetUpdateState(false).
    if (--FUpdateCount == 0) SetUpdateState(false);
}

std::u16string TsxWideStrings::GetName(int Index) const {
    std::u16string name;
    SplitNameValue(Get(Index), &name, nullptr);
    return name;
}

std::u16string TsxWideStrings::GetValue(const std::u16string& Name) const {
    const int index = IndexOfName(Name);
    std::u16string value;
    // An absent name and an item "name=" give the same empty value.
    if (index >= 0) SplitNameValue(Get(index), nullptr, &value);
    return value;
}

void TsxWideStrings::SetValue(const std::u16string& Name, const std::u16string& Value) {
    int index = IndexOfName(Name);
    if (Value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    const std::u16string line = Name + NameValueSeparator + Value;
    if (!FSorted) {
        // A new name is appended as an empty item and then filled in by Put, which keeps its null
        // object.
        if (index < 0) index = Add(u"");
        Put(index, line);
        return;
    }
    // Put stores in place; on a sorted list the new text goes where it sorts.
    sxWithUpdate(*this, [&] {
        TObject* object = nullptr;
        if (index >= 0) {
            object = GetObject(index);
            Delete(index);
        }
        // Add may leave out the line, for example a duplicate it ignores, so the old object is put
        // back only when the count grew.
        const int countBefore = GetCount();
        const int added = Add(line);
        if (GetCount() > countBefore) PutObject(added, object);
    });
}

bool TsxWideStrings::Equals(const TsxWideStrings& Other) const {
    const int count = GetCount();
    // Different counts end the comparison before any text is read.
    if (count != Other.GetCount()) return false;
    for (int i = 0; i < count; ++i)
        if (Get(i) != Other.Get(i)) return false;
    return true;
}

void TsxWideStrings::SetSorted(bool Value) {
    if (Value == FSorted) return;
    // Sort runs while FSorted is still false, since a sorted list's Sort leaves it alone.
    if (Value) Sort();
    FSorted = Value;
}

void TsxWideStrings::SetCaseSensitive(bool Value) {
    if (Value == FCaseSensitive) return;
    FCaseSensitive = Value;
    if (!FSorted) return;
    // Sort leaves a sorted list alone; the new comparison needs a new order.
    FSorted = false;
    // If Sort raises, FSorted goes back to true so the flag still matches the list's order.
    try {
        Sort();
    } catch (...) {
        FSorted = true;
        throw;
    }
    FSorted = true;
}

void TsxWideStrings::ReplaceWith(const TsxWideStrings& Source) {
    // Copying a list onto itself would Clear the source first, so it returns at once.
    if (&Source == this) return;
    sxWithUpdate(*this, [&] {
        Clear();
        AddStrings(Source);
    });
}

void TsxWideStrings::Assign(TPersistent* Source) {
    // A wide list is tried before the 8-bit list type.
    if (auto* wide = dynamic_cast<TsxWideStrings*>(Source)) {
        ReplaceWith(*wide);
        return;
    }
    if (auto* ansi = dynamic_cast<TStrings*>(Source)) {
        sxWithUpdate(*this, [&] {
            Clear();
            AddAnsiStrings(*ansi);
        });
        return;
    }
    TPersistent::Assign(Source);
}

void TsxWideStrings::AssignTo(TPersistent* Dest) {
    if (auto* ansi = dynamic_cast<TStrings*>(Dest)) {
        // The update is opened on the destination list, which is the one being filled.
        sxWithUpdate(*ansi, [&] {
            ansi->Clear();
            const int count = GetCount();
            for (int i = 0; i < count; ++i) ansi->AddObject(UTF16ToUTF8(Get(i)), GetObject(i));
        });
        return;
    }
    if (auto* wide = dynamic_cast<TsxWideStrings*>(Dest)) {
        wide->ReplaceWith(*this);
        return;
    }
    // Any other destination goes to the base class.
    TPersistent::AssignTo(Dest);
}
