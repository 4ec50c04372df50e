// TsxMemoLines: the memo's lines as a list, edited through the memo.
#include <utility>

#include "controls/sx_memo.h"

// Reads straight from the memo; with no memo the list is empty.
std::u16string TsxMemoLines::Get(int Index) const { return FMemo ? FMemo->LineText(Index) : std::u16string(); }

int TsxMemoLines::GetCount() const { return FMemo ? FMemo->LineCount() : 0; }

// The memo's flag follows the update state. Ending an update realigns once and places the caret
// only if a placement was deferred, clearing that request.
void TsxMemoLines::SetUpdateState(bool Updating) {
    TsxWideStrings::SetUpdateState(Updating);
    if (!FMemo) return;
    FMemo->FLinesUpdating = Updating;
    if (Updating) return;
    TWeakRef<TsxMemo> alive(FMemo);
    FMemo->Realign();
    if (alive && std::exchange(FMemo->FCaretPending, false)) FMemo->PlaceCaret(true);
}

// Insert, Delete and Clear all edit through the memo and signal Change only if the memo outlived
// the edit.
void TsxMemoLines::Insert(int Index, const std::u16string& S) {
    if (!FMemo) return;
    TWeakRef<TsxMemo> alive(FMemo);
    FMemo->InsertLineAt(Index, S);
    if (alive) FMemo->Change();
}

void TsxMemoLines::Delete(int Index) {
    if (!FMemo) return;
    TWeakRef<TsxMemo> alive(FMemo);
    FMemo->DeleteLineAt(Index);
    if (alive) FMemo->Change();
}

void TsxMemoLines::Clear() {
    if (!FMemo) return;
    TWeakRef<TsxMemo> alive(FMemo);
    FMemo->SetText({});
    if (alive) FMemo->Change();
}
