// The array-based wide string list: storage, sorting, search and change events.
#include "scene/sx_classes_widestrings.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"

namespace {
constexpr const char* SortedListErrorText = "sorted list error";
constexpr const char* DuplicateStringText = "Doublicate string";

// Only ASCII a to z are folded, for example 'a' (97) becomes 'A' (65). Bytes of multi-byte UTF-8
// sequences pass unchanged, so non-ASCII letters compare case-sensitively.
std::uint8_t FoldByte(std::uint8_t C, bool CaseSensitive) {
    return !CaseSensitive && C >= 'a' && C <= 'z' ? static_cast<std::uint8_t>(C - ('a' - 'A')) : C;
}
}  // namespace

TsxWideStringList::~TsxWideStringList() {
    // Destruction fires nothing.
    OnChange = nullptr;
    OnChanging = nullptr;
}

// Compares the UTF-8 forms byte by byte, and the first differing folded byte decides. When one
// string is a prefix of the other, the length difference decides: "ab" against "abc" gives 2 - 3 =
// -1.
int TsxWideStringList::CompareStrings(const std::u16string& S1, const std::u16string& S2) const {
    const std::string a = UTF16ToUTF8(S1);
    const std::string b = UTF16ToUTF8(S2);
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int ca = FoldByte(static_cast<std::uint8_t>(a[i]), CaseSensitive());
        const int cb = FoldByte(static_cast<std::uint8_t>(b[i]), CaseSensitive());
        if (ca != cb) return ca - cb;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::u16string TsxWideStringList::Get(int Index) const {
    // An out-of-range index yields an empty string instead of an error, unlike GetObject.
    if (Index < 0 || Index >= FCount) return {};
    return FList[static_cast<size_t>(Index)].Str;
}

TObject* TsxWideStringList::GetObject(int Index) const {
    CheckIndex(Index, FCount);
    return FList[static_cast<size_t>(Index)].Obj;
}

void TsxWideStringList::Put(int Index, const std::u16string& S) {
    // A sorted list refuses direct replacement, since a new string could break the order.
    if (Sorted()) Error(SortedListErrorText, Index);
    CheckIndex(Index, FCount);
    Changing();
    FList[static_cast<size_t>(Index)].Str = S;
    Changed();
}

void TsxWideStringList::PutObject(int Index, TObject* AObject) {
    CheckIndex(Index, FCount);
    Changing();
    FList[static_cast<size_t>(Index)].Obj = AObject;
    Changed();
}

void TsxWideStringList::SetCapacity(int NewCapacity) {
    // The capacity cannot drop below the number of items. Shrinking also releases the spare
    // memory.
    if (NewCapacity < FCount) throw EListError(FormatMsg(rtlmsg::ListCapacityError, NewCapacity));
    const bool shrinking = static_cast<size_t>(NewCapacity) < FList.size();
    FList.resize(static_cast<size_t>(NewCapacity));
    if (shrinking) FList.shrink_to_fit();
}

void TsxWideStringList::Grow() {
    const int capacity = GetCapacity();
    // Growth steps: above 64 by a quarter, above 8 by 16, otherwise by 4. Capacity 100 grows to
    // 125, 10 grows to 26, and 0 grows to 4.
    const int delta = capacity > 64 ? capacity / 4 : capacity > 8 ? 16 : 4;
    SetCapacity(capacity + delta);
}

// Checks neither the index nor sortedness, so callers must do both. The new item carries no
// object.
void TsxWideStringList::InsertItem(int Index, const std::u16string& S) {
    Changing();
    if (FCount == GetCapacity()) Grow();
    auto at = FList.begin() + Index;
    // Moving backwards from the end keeps the overlapping ranges from overwriting items not yet
    // moved.
    std::move_backward(at, FList.begin() + FCount, FList.begin() + FCount + 1);
    *at = TItem{S, nullptr};
    ++FCount;
    Changed();
}

void TsxWideStringList::Insert(int Index, const std::u16string& S) {
    if (Sorted()) Error(SortedListErrorText, Index);
    // Index may equal FCount, which appends.
    if (Index < 0 || Index > FCount) RaiseListIndexError(Index);
    InsertItem(Index, S);
}

int TsxWideStringList::Add(const std::u16string& S) {
    int index = FCount;
    // An unsorted list appends at FCount. A sorted list inserts at the position Find reports,
    // which for an existing string is a matching index. sxDupIgnore returns that index unchanged,
    // sxDupError calls Error, and any other setting inserts beside the match.
    if (Sorted() && Find(S, index)) {
        if (Duplicates == sxDupIgnore) return index;
        if (Duplicates == sxDupError) Error(DuplicateStringText, index);
    }
    InsertItem(index, S);
    return index;
}

void TsxWideStringList::Delete(int Index) {
    CheckIndex(Index, FCount);
    Changing();
    std::move(FList.begin() + Index + 1, FList.begin() + FCount, FList.begin() + Index);
    --FCount;
    // The vacated last slot is reset so that it keeps no string or object.
    FList[static_cast<size_t>(FCount)] = TItem{};
    Changed();
}

void TsxWideStringList::Clear() {
    if (FCount == 0) return;
    Changing();
    // The count must be zero before SetCapacity(0), which rejects capacities below the count.
    FCount = 0;
    SetCapacity(0);
    Changed();
}

void TsxWideStringList::ExchangeItems(int Index1, int Index2) {
    // No index checks or change events: callers such as QuickSort and Exchange supply them.
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
}

void TsxWideStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1, FCount);
    CheckIndex(Index2, FCount);
    Changing();
    ExchangeItems(Index1, Index2);
    Changed();
}

template <class TCompare>
bool TsxWideStringList::BinarySearch(TCompare CompareAt, int& Index) const {
    int low = 0;
    int high = FCount - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareAt(mid);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Setting low to mid ends the loop at once, because high is already mid - 1.
                if (Duplicates != sxDupAccept) low = mid;
            }
        }
    }
    Index = low;
    return found;
}

bool TsxWideStringList::Find(const std::u16string& S, int& Index) const {
    // Correct only if the list is ordered by CompareStrings.
    return BinarySearch([&](int i) { return CompareStrings(FList[static_cast<size_t>(i)].Str, S); }, Index);
}

bool TsxWideStringList::FindObject(const TObject* AObject, int& Index) const {
    // A larger address counts as "before", so the search walks a descending order.
    return BinarySearch(
        [&](int i) {
            const TObject* item = FList[static_cast<size_t>(i)].Obj;
            if (item == AObject) return 0;
            // std::less gives a total order even for pointers into unrelated objects.
            return std::less<const TObject*>()(AObject, item) ? -1 : 1;
        },
        Index);
}

int TsxWideStringList::IndexOf(const std::u16string& S) const {
    // An unsorted list falls back to the inherited linear search.
    if (!Sorted()) return TsxWideStrings::IndexOf(S);
    int index;
    return Find(S, index) ? index : -1;
}

void TsxWideStringList::QuickSort(int L, int R) {
    while (L < R) {
        int i = L;
        int j = R;
        // The pivot string is copied because the exchanges may move the item it came from.
        const std::u16string pivot = FList[static_cast<size_t>((L + R) / 2)].Str;
        do {
            while (CompareStrings(FList[static_cast<size_t>(i)].Str, pivot) < 0) ++i;
            while (CompareStrings(FList[static_cast<size_t>(j)].Str, pivot) > 0) --j;
            if (i <= j) {
                ExchangeItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // The two parts are disjoint: recursing into the smaller one keeps the
        // stack depth logarithmic whatever the input.
        if (j - L < R - i) {
            if (L < j) QuickSort(L, j);
            L = i;
        } else {
            if (i < R) QuickSort(i, R);
            R = j;
        }
    }
}

void TsxWideStringList::Sort() {
    // With fewer than two items no events fire.
    if (Sorted() || FCount < 2) return;
    Changing();
    QuickSort(0, FCount - 1);
    Changed();
}

void TsxWideStringList::SetUpdateState(bool Updating) {
    if (Updating)
        Changing();
    else
        Changed();
}

void TsxWideStringList::Changed() {
    // Both notifications are suppressed while UpdateCount() is non-zero.
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TsxWideStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}
