// The data layer's component classes, made known to component streams.
#pragma once

// Registers TDataSource, TSQLiteTable and TMemoryDataSet; registering again
// changes nothing.
void RegisterDBClasses();
