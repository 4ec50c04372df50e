// TsxDBImage: an image showing the picture held in a blob field of the
// current record, and writing a changed picture back into it.
//
// The blob is decoded through the codec into a cleared bitmap; a blob that
// does not decode shows as transparent and stays as it is. A picture is
// written back as PNG, which keeps every pixel. A field that holds no blob
// shows a transparent bitmap and takes no picture. At design time the image
// names its field over the picture.
#pragma once

#include "controls/sx_dbctrls_field_link.h"
#include "scene/sx_objects_image.h"

class TsxDBImage : public TsxImage, public IPendingEditsEditor {
    SX_CLASS(TsxDBImage, TsxImage)
public:
    explicit TsxDBImage(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Adds the data set: a changed picture is in the field already.
    void HandOverPendingEdits(TPendingEdits& Edits) override { FFieldLink.HandOverPendingEdits(Edits); }
    void Paint() override;

    TDataSource* DataSource() const { return FFieldLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FFieldLink.SetDataSource(Value); }
    const std::string& DataField() const { return FFieldLink.DataField(); }
    void SetDataField(const std::string& Value) { FFieldLink.SetDataField(Value); }
    TFieldDataLink& DataLink() { return FFieldLink.Link(); }

protected:
    ~TsxDBImage() override;

    // A picture set by code or by the user goes into the field (not while
    // the image shows the field's own picture).
    void BitmapChanged(TObject* Sender) override;

private:
    void DataChange(TObject* Sender);
    void UpdateData(TObject* Sender);
    // The field's picture, or a transparent one.
    void ShowField();

    TsxFieldLink FFieldLink;
};
