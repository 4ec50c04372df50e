// Edits a user made that are not stored yet. A holder keeps them (a data set
// in edit or insert mode); an editor (a data-aware control) may hold a part
// it has not handed to its holder yet (a modified text). Whatever closes a
// window first has the editors on it hand over what they hold, then stores
// the edits of their holders, wherever those are owned, and of the holders
// the window owns, as moving to another record would: closing loses nothing
// typed.
#pragma once

#include <vector>

#include "platform/rtl/object.h"

class TComponent;
class TPendingEdits;

class IPendingEdits {
public:
    // Stores what is pending; raises, keeping it, when it cannot be stored.
    virtual void StorePendingEdits() = 0;

protected:
    ~IPendingEdits() = default;
};

class IPendingEditsEditor {
public:
    // Hands what the editor holds to its holder, as leaving the editor does,
    // and adds that holder to Edits. Raises, keeping it, when the holder
    // refuses it.
    virtual void HandOverPendingEdits(TPendingEdits& Edits) = 0;

protected:
    ~IPendingEditsEditor() = default;
};

// The holders whose edits are stored together, each once, in the order they
// were added.
class TPendingEdits {
public:
    // Nothing for a component that holds no edits or is in the list already.
    void AddHolder(TComponent* Holder);
    // Every holder Owner owns, and those the owned components own, in order.
    void AddOwnedHolders(TComponent& Owner);
    // Component hands over what it holds when it is an editor.
    void HandOver(TComponent& Component);
    // Stores the edits of each holder still there, in order. The first that
    // raises ends it and passes on.
    void Store();

private:
    std::vector<TWeakRef<TComponent>> FHolders;
};
