/*
 * Makes the data source and both data set classes known to component streams through
 * RegisterClass.
 */
#include "platform/db/db_classes.h"

#include "platform/db/datasource.h"
#include "platform/db/memory_dataset.h"
#include "platform/db/sqlite_table.h"

void RegisterDBClasses() {
    for (TClass c : {TDataSource::StaticClass(), TSQLiteTable::StaticClass(), TMemoryDataSet::StaticClass()})
        RegisterClass(c);
}
