// TEdtActionStack: the memo's undo records, last in, first out.
//
// Typing that continues the last insertion grows it; a deletion that ends
// or starts where the last one started (Backspace, Delete held) joins it; a
// record marked Paired is undone together with the one below it (a
// selection replaced by typing, Return or a paste). A change of the text
// that is neither recorded nor an undo step (made by code) clears the stack.
#pragma once

#include <string>
#include <vector>

class TsxMemo;

enum TEdtActionKind : unsigned char { eaDelete, eaInsert };

struct TEdtAction {
    TEdtActionKind Kind = eaDelete;
    bool Paired = false;
    // A deletion: the 1-based index of its first character; an insertion:
    // the 0-based offset of the inserted text.
    int Start = 0;
    // A deletion: the deleted text.
    std::u16string Fragment;
    // An insertion: the characters inserted.
    int Length = 0;
};

class TEdtActionStack {
public:
    explicit TEdtActionStack(TsxMemo* Memo) : FMemo(Memo) {}

    void FragmentInserted(int Start, int Length, bool Paired);
    void FragmentDeleted(int Start, const std::u16string& Fragment);
    // Undoes the top record and those paired with it; false with none.
    bool RollBackAction();
    bool AtLeast(int Count) const { return static_cast<int>(FActions.size()) >= Count; }
    // After a change made outside the stack its offsets no longer hold.
    void Clear() { FActions.clear(); }
    const std::vector<TEdtAction>& Actions() const { return FActions; }

private:
    TsxMemo* FMemo;
    std::vector<TEdtAction> FActions;
};
