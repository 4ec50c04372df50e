/*
 * Finds resources built into the executable by scanning the pointers the linker gathers in one
 * section, between its start and stop symbols, and serves a copy of a resource's bytes as a memory
 * stream.
 */
#include "platform/rtl/resources.h"

// Bounds of the section, provided by the linker when any object file has one;
// both stay null otherwise.
extern "C" {
// Weak, so a program with no resources still links.
extern const TResourceEntry* const __start_glyphary_resources[] __attribute__((weak, visibility("hidden")));
extern const TResourceEntry* const __stop_glyphary_resources[] __attribute__((weak, visibility("hidden")));
}

const TResourceEntry* FindResource(std::string_view Name) {
    const TResourceEntry* const* first = __start_glyphary_resources;
    const TResourceEntry* const* last = __stop_glyphary_resources;
    if (!first || !last) return nullptr;
    // Null slots are skipped, and the first name that matches with case ignored wins.
    for (auto it = first; it != last; ++it)
        if (*it && SameText((*it)->Name, Name)) return *it;
    return nullptr;
}

TResourceStream::TResourceStream(std::string_view Name) {
    const TResourceEntry* entry = FindResource(Name);
    if (!entry) throw EResNotFound(FormatMsg("Resource %s not found", {Name}));
    // The qualified call goes past TResourceStream::Write, which discards writes, to fill the copy
    // once.
    TMemoryStream::Write(entry->Data, static_cast<std::int64_t>(entry->Size));
    SetPosition(0);
}
