/*
 * Collects holders of unstored edits as weak references, each once and in the order added, then
 * stores them in that order.
 */
#include "platform/rtl/pending_edits.h"

#include <algorithm>

#include "platform/rtl/component.h"

void TPendingEdits::AddHolder(TComponent* Holder) {
    if (!dynamic_cast<IPendingEdits*>(Holder)) return;
    if (std::none_of(FHolders.begin(), FHolders.end(), [Holder](const auto& ref) { return ref.Get() == Holder; }))
        FHolders.emplace_back(Holder);
}

void TPendingEdits::AddOwnedHolders(TComponent& Owner) {
    // Depth-first: each owned component comes before the components it owns.
    for (TComponent* component : Owner.ComponentList()) {
        AddHolder(component);
        AddOwnedHolders(*component);
    }
}

void TPendingEdits::HandOver(TComponent& Component) {
    if (auto* editor = dynamic_cast<IPendingEditsEditor*>(&Component)) editor->HandOverPendingEdits(*this);
}

void TPendingEdits::Store() {
    // A copy: storing may make or free components, and add to the list.
    const std::vector<TWeakRef<TComponent>> holders = FHolders;
    // A holder freed since it was added reads nullptr and is skipped.
    for (const TWeakRef<TComponent>& ref : holders)
        if (auto* holder = dynamic_cast<IPendingEdits*>(ref.Get())) holder->StorePendingEdits();
}
