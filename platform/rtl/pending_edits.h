// Edits a user made that are not stored yet, held by a component (a data set
// in edit or insert mode). Whatever closes a window stores them first, as
// moving to another record would, so that closing loses nothing typed.
#pragma once

class TComponent;

class IPendingEdits {
public:
    // Stores what is pending; raises, keeping it, when it cannot be stored.
    virtual void StorePendingEdits() = 0;

protected:
    ~IPendingEdits() = default;
};

// Stores the pending edits of every component Owner owns, and of the ones
// those own, in order. The first that raises ends the walk and passes on.
void StoreOwnedPendingEdits(TComponent& Owner);
