// Data-aware controls in tests: the controls' form with a data source over an
// in-memory table of people (name, score, photo) that the form owns.
#pragma once

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "platform/db/datasource.h"
#include "platform/db/memory_dataset.h"

namespace dbctrlfx {

class DBControlsTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        People = new TMemoryDataSet(Form.get());
        People->SetName("people");
        People->AddFieldDef("name", "text");
        People->AddFieldDef("score", "real");
        People->AddFieldDef("photo", "blob");
        Source = new TDataSource(Form.get());
        Source->SetDataSet(People);
    }

    // Records named Names, scores 1, 2, ... and no photo; then the set opens.
    void OpenWith(const std::vector<std::string>& Names) {
        double score = 0;
        for (const std::string& name : Names) People->AppendRecord({name, ++score, {}});
        People->Open();
    }
    std::string Current() { return People->FieldByName("name")->AsString(); }

    TMemoryDataSet* People = nullptr;
    TDataSource* Source = nullptr;
};

}  // namespace dbctrlfx
