// Registers the units of every library linked into the program (and the tests),
// so that InitializeUnits can run them in dependency order.
#pragma once

void RegisterAllUnits();
