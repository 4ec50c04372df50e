// Scope helpers of the component reader and writer.
#pragma once

#include <utility>

#include "platform/rtl/filer.h"

// Counts one level of nesting of a component stream (a record, a list, a
// collection, a sub-object) for as long as it lives, so that readers and
// writers can refuse trees deeper than MaxStreamNesting before the call stack
// runs out.
class TNestingLevel {
public:
    explicit TNestingLevel(int& Depth) : FDepth(Depth) { ++FDepth; }
    ~TNestingLevel() { --FDepth; }
    TNestingLevel(const TNestingLevel&) = delete;
    TNestingLevel& operator=(const TNestingLevel&) = delete;
    bool TooDeep() const { return FDepth > MaxStreamNesting; }

private:
    int& FDepth;
};

// Gives a variable a new value and puts the old one back when the scope ends,
// also by an exception.
template <class T>
class TScopedValue {
public:
    TScopedValue(T& Variable, T Value) : FVariable(Variable), FSaved(std::exchange(Variable, std::move(Value))) {}
    ~TScopedValue() { FVariable = std::move(FSaved); }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& FVariable;
    T FSaved;
};
