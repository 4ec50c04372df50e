/*
 * Checks that a component editor reports its bound component until that component is freed, and
 * reports null afterwards.
 */
#include "platform/ide/component_editor.h"

#include <gtest/gtest.h>

namespace {
TEST(ComponentEditor, ForgetsAFreedComponent) {
    TComponentEditor editor;
    auto* component = new TComponent(nullptr);
    editor.Bind(component);
    EXPECT_EQ(editor.GetComponent(), component);
    component->Free();
    EXPECT_EQ(editor.GetComponent(), nullptr);
}
}  // namespace
