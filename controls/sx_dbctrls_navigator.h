// The data navigator: a row of ten styled buttons that move through and edit
// the records of a data set (first, prior, next, last, insert, delete, edit,
// post, cancel, refresh), each enabled only while its action makes sense.
//
// Its buttons share the row's width, the outer ones taking the navigator's
// rounded corners. The prior and next buttons act once when pressed, then
// repeat after 400 ms every 100 ms for as long as they stay pressed and
// enabled; the release acts no more. Delete asks first while ConfirmDelete.
// Line i of Hints is the hint of button i, shown when it is not empty. Keys
// pressed on the navigator are ignored.
#pragma once

#include <array>

#include "controls/sx_controls_glyph_buttons.h"
#include "platform/db/datalink.h"
#include "platform/rtl/strings.h"
#include "scene/sx_layouts.h"

class TsxDBNavigator;
class TsxPath;
class TsxTimer;

SX_ENUM(TsxNavigateBtn, nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh)
using TsxNavButtonSet = TSet<TsxNavigateBtn>;
inline constexpr TsxNavButtonSet AllNavButtons{nbFirst, nbPrior, nbNext,   nbLast,   nbInsert,
                                               nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};

// nsAllowTimer: the button repeats while held.
SX_ENUM(TsxNavButtonStyleItem, nsAllowTimer)
using TsxNavButtonStyle = TSet<TsxNavButtonStyleItem>;

using EsxNavClick = TEvent<void(TObject* Sender, TsxNavigateBtn Button)>;

// One button of the navigator: not focusable, locked and not stored, with a
// vector glyph in the colour of its style's caption.
class TsxNavButton : public TsxCornerButton {
    SX_CLASS(TsxNavButton, TsxCornerButton)
public:
    explicit TsxNavButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxNavigateBtn Index() const { return FIndex; }
    // Also gives the button the glyph of the index.
    void SetIndex(TsxNavigateBtn Value);
    TsxNavButtonStyle NavStyle() const { return FNavStyle; }
    void SetNavStyle(TsxNavButtonStyle Value) { FNavStyle = Value; }
    TsxPath* Glyph() const;
    // The timer of a repeating press; nullptr until the first one.
    TsxTimer* RepeatTimer() const { return FRepeatTimer.get(); }

    // A repeating button clicks at once and starts its timer.
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Stops the timer; a repeating button, which clicked when pressed, does
    // not click again.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // A repeating button's second press clicked already.
    void DblClick() override;

protected:
    ~TsxNavButton() override;

    // The glyph takes the paint of the part "text".
    void ApplyStyle() override;

private:
    void RepeatTick(TObject* Sender);

    TsxNavigateBtn FIndex = nbFirst;
    TsxNavButtonStyle FNavStyle;
    TOwned<TsxTimer> FRepeatTimer;
    TWeakRef<TsxPath> FGlyph;
};

// The navigator's link: hands the notices it hears to its navigator while
// that exists.
class TsxNavDataLink : public TDataLink {
    SX_CLASS(TsxNavDataLink, TDataLink)
public:
    explicit TsxNavDataLink(TsxDBNavigator* Navigator);

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void EditingChanged() override;

private:
    TWeakRef<TsxDBNavigator> FNavigator;
};

class TsxDBNavigator : public TsxLayout, public IPendingEditsEditor {
    SX_CLASS(TsxDBNavigator, TsxLayout)
public:
    // 241 x 25, ten buttons of 20 x 18 at first.
    explicit TsxDBNavigator(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Adds the data set.
    void HandOverPendingEdits(TPendingEdits& Edits) override { FDataLink->HandOverPendingEdits(Edits); }
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override {}
    void Realign() override;

    // The action of one button, between BeforeAction and OnClick (neither at
    // design time); with no open data set only OnClick.
    virtual void BtnClick(TsxNavigateBtn Index);

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    TsxNavButtonSet VisibleButtons() const { return FVisibleButtons; }
    // The navigator takes the size the visible buttons need.
    void SetVisibleButtons(TsxNavButtonSet Value);
    TsxCornerType CornerType() const { return FCornerType; }
    void SetCornerType(TsxCornerType Value);
    TsxCorners Corners() const { return FCorners; }
    void SetCorners(TsxCorners Value);
    float xRadius() const { return FxRadius; }
    void SetxRadius(float Value);
    float yRadius() const { return FyRadius; }
    void SetyRadius(float Value);
    TStrings* Hints() const;
    void SetHints(TStrings* Value);
    bool ConfirmDelete() const { return FConfirmDelete; }
    void SetConfirmDelete(bool Value) { FConfirmDelete = Value; }
    TsxNavButton* Buttons(TsxNavigateBtn Index) const { return FButtons[Index].Get(); }

    // Enabling: every button from the data set's state, the record moves
    // from BOF and EOF, the edits from the editing state.
    void ActiveChanged();
    void DataChanged();
    void EditingChanged();

    // The size a row of the visible buttons needs at least; with Align vaNone
    // the width becomes a whole number of buttons.
    void CalcMinSize(float& W, float& H);
    // Places the buttons over a row of W x H (W and H first grown by CalcMinSize).
    void AdjustSize(float& W, float& H);

    EsxNavClick BeforeAction;
    EsxNavClick OnClick;

protected:
    ~TsxDBNavigator() override;

private:
    void ButtonClick(TObject* Sender);
    void HintsChanged(TObject* Sender);
    void Enable(TsxNavigateBtn Index, bool Value);
    // AdjustSize over the present size; a changed size is taken at the same place.
    void FitSize();
    bool IsCornersStored() const { return FCorners != AllCorners; }
    // Not while loading, nor before every button exists.
    bool Sizing();
    // At least 1.
    int VisibleCount() const;
    bool Designing();
    // The navigator is enabled and its data set open.
    bool CanAct();

    TOwned<TsxNavDataLink> FDataLink;
    // Owned through the scene tree.
    std::array<TWeakRef<TsxNavButton>, 10> FButtons;
    TsxPoint FButtonSize{20, 18};
    TOwned<TStringList> FHints;
    TsxNavButtonSet FVisibleButtons = AllNavButtons;
    TsxCornerType FCornerType = sxCornerRound;
    TsxCorners FCorners = AllCorners;
    float FxRadius = 4;
    float FyRadius = 4;
    bool FConfirmDelete = true;
    bool FAdjusting = false;
};
