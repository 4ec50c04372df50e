/*
 * Records the memo's edits and undoes them in reverse order. FragmentInserted and FragmentDeleted
 * either grow the top record, when the new edit continues it, or push a new record. RollBackAction
 * pops records and reverses each one through the memo's InsertTextAt or DeleteTextAt. It keeps
 * popping while the record just undone is Paired, so it stops after undoing the first record that
 * is not.
 */
#include "controls/sx_memo_undo.h"

#include "controls/sx_memo.h"

// An insertion that starts where the top insertion ends extends it: a record at 10 of length 3,
// followed by one at 13 of length 2, becomes a single record at 10 of length 5. The newer record's
// Paired flag is dropped.
void TEdtActionStack::FragmentInserted(int Start, int Length, bool Paired) {
    if (Length == 0) return;
    if (!FActions.empty()) {
        TEdtAction& top = FActions.back();
        if (top.Kind == eaInsert && top.Start + top.Length == Start) {
            top.Length += Length;
            return;
        }
    }
    FActions.push_back({eaInsert, Paired, Start, {}, Length});
}

void TEdtActionStack::FragmentDeleted(int Start, const std::u16string& Fragment) {
    if (Fragment.empty()) return;
    if (!FActions.empty()) {
        TEdtAction& top = FActions.back();
        if (top.Kind == eaDelete) {
            // Backspace deletes just before the top deletion: a record at 5 holding "cd", followed
            // by a deletion at 4 of "b", becomes a record at 4 holding "bcd".
            if (Start + static_cast<int>(Fragment.size()) == top.Start) {
                top.Fragment = Fragment + top.Fragment;
                top.Start = Start;
                return;
            }
            // A held Delete key removes at the same Start each time, so the newer text goes after
            // the older.
            if (Start == top.Start) {
                top.Fragment += Fragment;
                return;
            }
        }
    }
    FActions.push_back({eaDelete, false, Start, Fragment, 0});
}

bool TEdtActionStack::RollBackAction() {
    if (FActions.empty() || !FMemo) return false;
    // The memo's insert and delete calls may free the memo.
    TWeakRef<TsxMemo> alive(FMemo);
    bool paired = false;
    do {
        const TEdtAction action = std::move(FActions.back());
        FActions.pop_back();
        if (action.Kind == eaDelete) {
            // The fragment comes back whole, also beyond a MaxLength lowered since.
            int flags = ifIgnoreMaxLength | ifUndoStep;
            // A deleted line break comes back without being selected.
            if (action.Fragment != u"\r\n") flags |= ifSelectText;
            // Deletion records are 1-based and insertion records 0-based, hence the - 1 here and
            // none below.
            FMemo->InsertTextAt(FMemo->LinePosOf(action.Start - 1), action.Fragment, flags);
        } else {
            FMemo->DeleteTextAt(FMemo->LinePosOf(action.Start), action.Length, dfPlaceCaret | dfUndoStep);
        }
        if (!alive) return true;
        paired = action.Paired;
    } while (paired && !FActions.empty());
    return true;
}
