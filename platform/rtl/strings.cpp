/*
 * Implements a generic list of strings, each paired with an object pointer, and a vector-backed
 * list that adds sorting, a duplicates policy, object ownership and change events. The generic
 * TStrings operations are built only from the virtual primitives Count, Get, Put, Insert, Delete,
 * Clear, GetObject and PutObject, so a derived list supplies those and inherits the rest;
 * TStringList replaces several with faster or stricter versions. BeginUpdate and EndUpdate nest
 * through a counter. Bulk operations bracket their work with them and call EndUpdate in a catch
 * block before rethrowing, which keeps the counter balanced. In TStringList, OnChanging and
 * OnChange fire only while the counter is zero, so a bracketed operation raises one pair of events
 * instead of one pair per line.
 */
#include "platform/rtl/strings.h"

#include <algorithm>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

// The object is read before Delete removes the entry, so the new string keeps the same object at
// the same index.
void TStrings::Put(int Index, const std::string& S) {
    TObject* obj = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, obj);
}

// Appends by inserting at Count, so the returned index is the former count.
int TStrings::Add(const std::string& S) {
    int i = Count();
    Insert(i, S);
    return i;
}

// Uses the index Add returns. For a sorted TStringList that is the sorted position; with dupIgnore
// and a match it is the existing entry, whose object is then replaced.
int TStrings::AddObject(const std::string& S, TObject* AObject) {
    int i = Add(S);
    PutObject(i, AObject);
    return i;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

// Each string is copied with its object pointer. The bracket makes a TStringList raise one
// OnChanging and one OnChange for the whole batch.
void TStrings::AddStrings(const TStrings& Strings) {
    BeginUpdate();
    try {
        for (int i = 0; i < Strings.Count(); ++i) AddObject(Strings.Get(i), Strings.GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

int TStrings::CompareStrings(const std::string& S1, const std::string& S2) const { return CompareText(S1, S2); }

// Linear scan with CompareStrings, so case handling follows the list; returns the first match, or
// -1.
int TStrings::IndexOf(const std::string& S) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), S) == 0) return i;
    return -1;
}

// Lines without a separator never match. The name is the text before the first separator, so
// "Key=a=b" matches "Key", and it is compared with CompareStrings.
int TStrings::IndexOfName(const std::string& Name) const {
    for (int i = 0; i < Count(); ++i) {
        std::string s = Get(i);
        auto p = s.find(NameValueSeparator);
        if (p != std::string::npos && CompareStrings(s.substr(0, p), Name) == 0) return i;
    }
    return -1;
}

// Compares pointers only; a null AObject matches the first entry that has no object.
int TStrings::IndexOfObject(const TObject* AObject) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == AObject) return i;
    return -1;
}

// The first entry is saved before it is overwritten. The bracket merges the four writes into one
// event pair on lists that honour it.
void TStrings::Exchange(int Index1, int Index2) {
    BeginUpdate();
    try {
        std::string s = Get(Index1);
        TObject* o = GetObject(Index1);
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, s);
        PutObject(Index2, o);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Move(int CurIndex, int NewIndex) {
    // Equal indices return before any event fires. NewIndex is a position in the list after the
    // removal: with a, b, c, Move(0, 2) deletes a to leave b, c, then inserts it at 2, giving b,
    // c, a.
    if (CurIndex == NewIndex) return;
    BeginUpdate();
    try {
        std::string s = Get(CurIndex);
        TObject* o = GetObject(CurIndex);
        Delete(CurIndex);
        InsertObject(NewIndex, s, o);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Compares strings byte for byte and ignores both objects and CompareStrings, so "A" and "a"
// differ here even though IndexOf treats them as equal.
bool TStrings::Equals(const TStrings& Strings) const {
    if (Count() != Strings.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != Strings.Get(i)) return false;
    return true;
}

std::string TStrings::Names(int Index) const {
    std::string s = Get(Index);
    auto p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

// An empty result means either that the name is absent or that its value is empty; the two cannot
// be told apart here.
std::string TStrings::Values(const std::string& Name) const {
    int i = IndexOfName(Name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

// An empty value removes the line, or does nothing if the name is absent. Otherwise a new name
// goes through Add, which places it in order on a sorted list, and an existing line is rewritten
// whole with Put, so the name takes the spelling given here.
void TStrings::SetValue(const std::string& Name, const std::string& Value) {
    int i = IndexOfName(Name);
    if (Value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    std::string line = Name + NameValueSeparator + Value;
    if (i < 0)
        Add(line);
    else
        Put(i, line);
}

// Returns everything after the first separator, so "a=b=c" gives "b=c".
std::string TStrings::ValueFromIndex(int Index) const {
    std::string s = Get(Index);
    auto p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// Every line, the last included, is followed by LineBreak: a and b give "a\nb\n", and an empty
// list gives an empty string.
std::string TStrings::Text() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        out += Get(i);
        out += LineBreak;
    }
    return out;
}

// A lone CR, a lone LF and a CR LF pair each end one line. A break at the very end adds no empty
// line, but two breaks in a row do: "a\r\nb\n\n" gives a, b and one empty line.
void TStrings::SetText(const std::string& Value) {
    BeginUpdate();
    try {
        Clear();
        size_t start = 0;
        size_t i = 0;
        while (i < Value.size()) {
            char c = Value[i];
            if (c == '\r' || c == '\n') {
                Add(Value.substr(start, i - start));
                if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
                start = i + 1;
            }
            ++i;
        }
        if (start < Value.size()) Add(Value.substr(start));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TStrings::CommaText() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        if (i) out += ',';
        std::string s = Get(i);
        // Empty entries and entries holding a space, comma or double quote are quoted, with inner
        // quotes doubled: a, "b c" and an empty entry give a,"b c","".
        bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Any byte at or below a space separates unquoted items, just like a comma. A quoted item runs to
// its closing quote, with a doubled quote read as one, and an unterminated quote takes the rest of
// the text. Tracing a b,"c""d" gives a, b and c"d; a leading comma yields an empty first item.
void TStrings::SetCommaText(const std::string& Value) {
    BeginUpdate();
    try {
        Clear();
        size_t i = 0;
        auto skipBlanks = [&] {
            while (i < Value.size() && static_cast<unsigned char>(Value[i]) <= ' ') ++i;
        };
        skipBlanks();
        while (i < Value.size()) {
            std::string item;
            if (Value[i] == '"') {
                ++i;
                while (i < Value.size()) {
                    if (Value[i] == '"') {
                        if (i + 1 < Value.size() && Value[i + 1] == '"') {
                            item += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    item += Value[i++];
                }
            } else {
                while (i < Value.size() && Value[i] != ',' && static_cast<unsigned char>(Value[i]) > ' ')
                    item += Value[i++];
            }
            Add(item);
            skipBlanks();
            if (i < Value.size() && Value[i] == ',') {
                ++i;
                skipBlanks();
                // A comma followed only by blanks ends the text, and the loop would stop without
                // the empty last item: "a," gives a and an empty item.
                if (i == Value.size()) Add("");
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::LoadFromStream(TStream& Stream) {
    // Reads from the current position to the end; a position past the end gives an empty text
    // rather than a negative size.
    std::int64_t n = Stream.Size() - Stream.Position();
    std::string data(static_cast<size_t>(std::max<std::int64_t>(n, 0)), '\0');
    if (n > 0) Stream.ReadBuffer(data.data(), n);
    SetText(data);
}

// Writes the Text form, so a non-empty list's output ends with LineBreak.
void TStrings::SaveToStream(TStream& Stream) const {
    std::string t = Text();
    Stream.WriteBuffer(t.data(), static_cast<std::int64_t>(t.size()));
}

void TStrings::LoadFromFile(const std::string& FileName) {
    TFileStream f(FileName, fmOpenRead);
    LoadFromStream(f);
}

void TStrings::SaveToFile(const std::string& FileName) const {
    TFileStream f(FileName, fmCreate);
    SaveToStream(f);
}

void TStrings::BeginUpdate() {
    // The state hook runs before the count rises, so OnChanging still fires.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

// An unmatched EndUpdate is ignored. SetUpdateState runs after the count reaches zero, so Changed
// is no longer suppressed and OnChange fires.
void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
    // Self-assignment returns early, because Clear would otherwise empty the source before it is
    // copied. Only the separator and the entries are copied. Object pointers are shared, and
    // LineBreak and settings such as sorting stay as they were.
    if (auto* src = dynamic_cast<TStrings*>(Source)) {
        if (src == this) return;
        BeginUpdate();
        try {
            Clear();
            NameValueSeparator = src->NameValueSeparator;
            AddStrings(*src);
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
        return;
    }
    TPersistent::Assign(Source);
}

void TStrings::DefineProperties(TFiler& Filer) {
    // The final argument is true only when the list holds lines.
    Filer.DefineProperty(
        "Strings", [this](TReader& Reader) { ReadData(Reader); },
        [this](TWriter& Writer) { WriteData(Writer); }, Count() > 0);
}

void TStrings::ReadData(TReader& Reader) {
    // The list start is consumed before the bracket opens. Each string then goes through Add, so a
    // sorted list applies its order and its Duplicates rule to the loaded lines.
    Reader.ReadListBegin();
    BeginUpdate();
    try {
        Clear();
        while (!Reader.EndOfList()) Add(Reader.ReadString());
        Reader.ReadListEnd();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::WriteData(TWriter& Writer) const {
    // Only strings are written; objects are not stored.
    Writer.WriteListBegin();
    for (int i = 0; i < Count(); ++i) Writer.WriteString(Get(i));
    Writer.WriteListEnd();
}

TStringList::~TStringList() {
    // Handlers are dropped first. Objects are freed only when OwnsObjects is set.
    OnChange = nullptr;
    OnChanging = nullptr;
    if (OwnsObjects)
        for (auto& it : FList) FreeAndNil(it.Obj);
}

void TStringList::CheckIndex(int Index) const {
    // Valid indexes run from 0 to Count - 1; any other index raises EListError with the index in
    // its message.
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
}

std::string TStringList::Get(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].Str;
}

void TStringList::Put(int Index, const std::string& S) {
    // A sorted list rejects Put because a new string could break the order that Find relies on.
    // The entry keeps its object.
    if (FSorted) throw EStringListError(rtlmsg::SortedListError);
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].Str = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].Obj;
}

void TStringList::PutObject(int Index, TObject* AObject) {
    // Allowed on sorted lists, since the order depends only on the strings. The previous object is
    // overwritten without being freed, even when OwnsObjects is set.
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].Obj = AObject;
    Changed();
}

// No index check here; callers pass a position from 0 to Count. OnChanging fires before the vector
// changes and OnChange after it.
void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
    Changing();
    FList.insert(FList.begin() + Index, Item{S, AObject});
    Changed();
}

void TStringList::Insert(int Index, const std::string& S) {
    if (FSorted) throw EStringListError(rtlmsg::SortedListError);
    // Index may equal Count, which appends.
    if (Index < 0 || Index > Count()) RaiseListIndexError(Index);
    InsertItem(Index, S, nullptr);
}

int TStringList::Add(const std::string& S) {
    if (!FSorted) {
        InsertItem(Count(), S, nullptr);
        return Count() - 1;
    }
    int i;
    // Find gives the match or the insertion point. dupIgnore returns the existing index without
    // adding, and dupError throws. dupAccept falls through and inserts at the index Find returned:
    // with a, b, c, adding b inserts at 1, before the existing b.
    if (Find(S, i)) {
        if (Duplicates == dupIgnore) return i;
        if (Duplicates == dupError) throw EStringListError(rtlmsg::DuplicateString);
    }
    InsertItem(i, S, nullptr);
    return i;
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    // The object is taken before erase and freed only after the entry is gone; OnChange follows.
    TObject* obj = FList[static_cast<size_t>(Index)].Obj;
    FList.erase(FList.begin() + Index);
    if (OwnsObjects) FreeObject(obj);
    Changed();
}

void TStringList::Clear() {
    // An empty list returns without firing any event.
    if (FList.empty()) return;
    Changing();
    // The entries are moved out first, so the list is already empty while owned objects are freed.
    std::vector<Item> old;
    old.swap(FList);
    if (OwnsObjects)
        for (auto& it : old) FreeObject(it.Obj);
    Changed();
}

int TStringList::CompareStrings(const std::string& S1, const std::string& S2) const {
    return FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
}

// Binary search that assumes the list is ordered by this CompareStrings. On a match it keeps
// narrowing left, so with dupAccept lo ends on the first of a run of equal strings. When nothing
// matches, lo is the insertion point: with a, c, searching for b tests a (lo becomes 1), then c
// (hi becomes 0), and returns false with index 1.
bool TStringList::Find(const std::string& S, int& Index) const {
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        int c = CompareStrings(FList[static_cast<size_t>(mid)].Str, S);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Setting lo to mid makes lo exceed hi, which ends the loop on this match.
                if (Duplicates != dupAccept) lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

int TStringList::IndexOf(const std::string& S) const {
    // Unsorted lists use the linear scan. Sorted lists use Find, which with dupAccept gives the
    // first of several equal strings.
    if (!FSorted) return TStrings::IndexOf(S);
    int i;
    return Find(S, i) ? i : -1;
}

void TStringList::Exchange(int Index1, int Index2) {
    // Swaps whole entries, objects included, with one event pair instead of going through Put and
    // PutObject.
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
    Changed();
}

void TStringList::Sort() {
    // Orders by CompareStrings, so CaseSensitive decides whether a and A count as equal.
    CustomSort([](TStringList& l, int a, int b) {
        return l.CompareStrings(l.FList[static_cast<size_t>(a)].Str, l.FList[static_cast<size_t>(b)].Str);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
    if (Count() < 2) return;
    Changing();
    // Sort an index permutation so Compare sees the list as it stands.
    std::vector<int> order(FList.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // stable_sort keeps equal entries in their former order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(FList.size());
    // Entries are copied in the new order and swapped in, so FList changes only after the sort has
    // finished.
    for (int i : order) sorted.push_back(FList[static_cast<size_t>(i)]);
    FList.swap(sorted);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    // Turning sorting off keeps the current order. Sorting never removes duplicates, whatever
    // Duplicates says.
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    // A sorted list is sorted again because the new comparison can order entries differently, and
    // Find needs that order.
    if (FCaseSensitive == Value) return;
    FCaseSensitive = Value;
    if (FSorted) Sort();
}

void TStringList::SetUpdateState(bool Updating) {
    // Maps the start and end of an update to one Changing and one Changed call. BeginUpdate and
    // EndUpdate call this while the count is zero, so neither call is suppressed.
    if (Updating)
        Changing();
    else
        Changed();
}

void TStringList::Changed() {
    // Suppressed while an update bracket is open; OnChange then fires once through SetUpdateState
    // when the bracket closes.
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}
