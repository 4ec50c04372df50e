// TDataSource: the connector between one data set and the links of the
// controls that show it. It passes every notice of its data set on to its
// links, and lets go of both when either side is freed.
#pragma once

#include <vector>

#include "platform/db/dataset.h"
#include "platform/rtl/component.h"

class TDataLink;

class TDataSource : public TComponent {
    SX_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* AOwner);
    ~TDataSource() override;
    static void DeclareProperties(TPropertyList& p);

    // Leaves its data set and detaches every link while still whole, once the
    // links have written what their controls hold into the record.
    void BeforeDestruction() override;
    // The data set being freed is dropped.
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TDataSet* DataSet() const { return FDataSet; }
    // The links hear at once whether they are active now.
    void SetDataSet(TDataSet* Value);
    // The data set's state; inactive without one.
    TDataSetState State() const { return FDataSet ? FDataSet->State() : dsInactive; }

private:
    friend class TDataLink;
    friend class TDataSet;

    // Leaves the data set and lets go of every link, once they have written
    // their controls' edits (WriteLinkEdits).
    void Detach();
    // While the set is being edited, every link writes what its control holds
    // into the record, which the set posts as it closes; an edit a field
    // refuses is reported.
    void WriteLinkEdits();
    void AddDataLink(TDataLink* Link);
    void RemoveDataLink(TDataLink* Link);
    // Notify(Link) for every link attached when it begins and still attached
    // at its turn; stops once the source is freed.
    template <class F>
    void ForEachLink(F Notify);
    void DataEvent(TDataEvent Event, TField* Field);
    // The data set changed: every link checks whether it is active.
    void DataSetReplaced();

    TDataSet* FDataSet = nullptr;
    std::vector<TDataLink*> FDataLinks;
};
