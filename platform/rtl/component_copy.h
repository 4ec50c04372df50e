// Copying a component tree without a stream in between: the copy comes out as
// writing the tree to a component stream and reading that stream into the
// copy, with every name read cleared, would leave it, only without encoding
// and decoding every value.
#pragma once

#include "platform/rtl/component.h"

// Copy is a new instance of Source's class that nothing has been read into.
// Published properties are copied as their stored rules and defaults say,
// sub-objects and collections property by property; the properties an object
// defines itself pass through its own write and read handlers. Children are
// made through the class registry and placed as the reader places them. Every
// object made stays in the loading state until the whole tree is copied;
// references and handlers are then bound by the names the writer would give
// them, and each object gets Loaded in copying order. Raises what writing or
// reading would; the objects already made stay with their owner and none is
// left loading.
void CopyComponentTree(TComponent* Source, TComponent* Copy);
