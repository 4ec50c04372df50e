#include "platform/rtl/pending_edits.h"

#include "platform/rtl/component.h"

void StoreOwnedPendingEdits(TComponent& Owner) {
    // A copy: storing may make or free components.
    const std::vector<TWeakRef<TComponent>> owned(Owner.ComponentList().begin(), Owner.ComponentList().end());
    for (const TWeakRef<TComponent>& ref : owned) {
        TComponent* component = ref.Get();
        if (!component) continue;
        if (auto* holder = dynamic_cast<IPendingEdits*>(component)) holder->StorePendingEdits();
        if (TComponent* still = ref.Get()) StoreOwnedPendingEdits(*still);
    }
}
