#include "platform/db/datasource.h"

#include <algorithm>

#include "platform/db/datalink.h"
#include "platform/db/notify_each.h"
#include "platform/rtl/exception_report.h"

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

// Also for a source deleted without Free, or destroyed where it stands: what
// its links report as they write their edits waits until it is gone.
TDataSource::~TDataSource() {
    DestructionBegins();
    Detach();
}

void TDataSource::DeclareProperties(TPropertyList& p) {
    p.Component("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
}

void TDataSource::BeforeDestruction() {
    Detach();
    TComponent::BeforeDestruction();
}

void TDataSource::Detach() {
    WriteLinkEdits();
    SetDataSet(nullptr);
    while (!FDataLinks.empty()) {
        TDataLink* link = FDataLinks.front();
        // Even a fixed link lets go of a source that goes.
        link->SetDataSourceFixed(false);
        link->SetDataSource(nullptr);
    }
}

void TDataSource::WriteLinkEdits() {
    if (State() != dsEdit && State() != dsInsert) return;
    // Each link on its own: one its field refuses keeps none of the others back.
    ForEachLink([this](TDataLink& Link) {
        try {
            Link.DataEvent(deUpdateRecord, nullptr);
        } catch (...) {
            ReportException(this);
        }
    });
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDataSet) SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* Value) {
    if (Value == FDataSet) return;
    if (FDataSet) {
        FDataSet->RemoveDataSource(this);
        FDataSet->RemoveFreeNotification(this);
    }
    FDataSet = Value;
    if (FDataSet) {
        FDataSet->AddDataSource(this);
        FDataSet->FreeNotification(this);
    }
    DataSetReplaced();
}

void TDataSource::AddDataLink(TDataLink* Link) {
    if (std::find(FDataLinks.begin(), FDataLinks.end(), Link) == FDataLinks.end()) FDataLinks.push_back(Link);
}

void TDataSource::RemoveDataLink(TDataLink* Link) { std::erase(FDataLinks, Link); }

template <class F>
void TDataSource::ForEachLink(F Notify) {
    NotifyEach(this, FDataLinks, [this](TDataLink& Link) { return Link.DataSource() == this; }, Notify);
}

void TDataSource::DataEvent(TDataEvent Event, TField* Field) {
    ForEachLink([&](TDataLink& Link) { Link.DataEvent(Event, Field); });
}

void TDataSource::DataSetReplaced() {
    ForEachLink([](TDataLink& Link) { Link.UpdateState(true); });
}
