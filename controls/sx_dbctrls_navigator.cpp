/*
 * Builds the navigator as a layout with ten TsxNavButton children, which the scene tree owns and
 * the navigator reaches by weak references. A TsxNavDataLink forwards the data set's notices to
 * ActiveChanged, DataChanged and EditingChanged, and these enable the buttons. A button's click
 * goes through ButtonClick to BtnClick, which calls BeforeAction, runs the data-set method for the
 * button's index, then calls OnClick. AdjustSize, starting from CalcMinSize's least size, splits
 * the row among the visible buttons. The prior and next buttons repeat through a timer each owns.
 */
#include "controls/sx_dbctrls_navigator.h"

#include <algorithm>

#include "controls/sx_dbctrls_glyphs.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/update_field.h"
#include "platform/rtl/utf.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"

namespace {
// Milliseconds: the first repeat waits 400, then RepeatTick switches the interval to 100.
constexpr std::uint32_t NavRepeatDelay = 400;
constexpr std::uint32_t NavRepeatInterval = 100;
constexpr float GlyphSize = 18;
constexpr const char* DeleteQuestion = "Delete the record?";
}  // namespace

// TsxNavButton --------------------------------------------------------------------------

TsxNavButton::TsxNavButton(TComponent* AOwner) : TsxCornerButton(AOwner) {
    SetResource("CornerButtonStyle");
    SetCanFocused(false);
    SetLocked(true);
    SetStored(false);
    // The glyph is a child path owned by the scene tree; FGlyph only refers to it.
    auto* glyph = new TsxPath(this);
    AddObject(glyph);
    glyph->SetBounds(0, 0, GlyphSize, GlyphSize);
    glyph->SetAlign(vaCenter);
    // Not hit-tested, so a press on the glyph reaches the button.
    glyph->SetHitTest(false);
    glyph->SetLocked(true);
    glyph->SetStored(false);
    // Fitted to its 18 x 18 box with no outline, so only the fill set in ApplyStyle draws it.
    glyph->SetWrapMode(sxPathFit);
    glyph->Stroke()->SetStyle(sxBrushNone);
    FGlyph.Reset(glyph);
    SetIndex(nbFirst);
}

void TsxNavButton::DeclareProperties(TPropertyList& p) {
    using T = TsxNavButton;
    // What a button of the navigator is made with.
    p.Bool("Locked", &T::Locked, &T::SetLocked).Default(true);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(false);
}

TsxNavButton::~TsxNavButton() = default;

TsxPath* TsxNavButton::Glyph() const { return FGlyph.Get(); }

void TsxNavButton::SetIndex(TsxNavigateBtn Value) {
    FIndex = Value;
    if (TsxPath* glyph = Glyph()) glyph->Data()->SetData(sxNavButtonGlyph(Value));
}

void TsxNavButton::ApplyStyle() {
    TsxCornerButton::ApplyStyle();
    auto* caption = dynamic_cast<TsxShape*>(FindResource("text"));
    TsxPath* glyph = Glyph();
    // A style without a "text" shape leaves the glyph's fill as it was.
    if (caption && glyph) glyph->Fill()->Assign(caption->Fill());
}

void TsxNavButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The base press handler may run code that frees the button.
    TWeakRef<TsxNavButton> alive(this);
    TsxCornerButton::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft || !FNavStyle.Contains(nsAllowTimer)) return;
    // The first step is the press itself.
    Click();
    if (!alive) return;
    // Made once, with no owner, on the first repeating press. Disabling it before re-arming
    // restarts the 400 ms delay for each new press.
    if (!FRepeatTimer) FRepeatTimer.reset(new TsxTimer(nullptr));
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetOnTimer(Method<&TsxNavButton::RepeatTick>(this));
    FRepeatTimer->SetInterval(NavRepeatDelay);
    FRepeatTimer->SetEnabled(true);
}

void TsxNavButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // Stopped first, so no tick fires between the release and the base handler.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    // With FPressed cleared, the base release does not click again.
    if (FNavStyle.Contains(nsAllowTimer)) FPressed = false;
    TsxCornerButton::MouseUp(Button, Shift, X, Y);
}

void TsxNavButton::DblClick() {
    if (FNavStyle.Contains(nsAllowTimer))
        TsxTextControl::DblClick();
    else
        TsxCornerButton::DblClick();
}

void TsxNavButton::RepeatTick(TObject* Sender) {
    FRepeatTimer->SetInterval(NavRepeatInterval);
    IsxScene* scene = Scene();
    // The press counts as held while this button has the scene's capture and the left button is
    // down.
    const bool held = scene && scene->GetCaptured() == this && GetMouseButtons().Contains(ssLeft);
    // A button disabled at the end of the data or hidden may hear no release
    // of its own, nor one whose release or capture went elsewhere: the press
    // ends here, stopping the timer.
    if (!held || !GetAbsoluteEnabled() || !CheckParentVisible()) return EndLostPress({});
    // The timer keeps running, so the repeat resumes when the pointer returns while the button is
    // still held.
    if (!IsPressed()) return;  // dragged off: waits for the pointer to come back
    TWeakRef<TsxNavButton> alive(this);
    // A throwing click stops the timer, if the button still exists, so the error does not come
    // back every 100 ms.
    try {
        Click();
    } catch (...) {
        if (alive) FRepeatTimer->SetEnabled(false);
        throw;
    }
}

// TsxNavDataLink ------------------------------------------------------------------------

TsxNavDataLink::TsxNavDataLink(TsxDBNavigator* Navigator) : FNavigator(Navigator) {}

void TsxNavDataLink::ActiveChanged() {
    // Once the navigator is freed, the weak reference is empty and the notice goes unanswered.
    if (TsxDBNavigator* navigator = FNavigator.Get()) navigator->ActiveChanged();
}

void TsxNavDataLink::DataSetChanged() {
    if (TsxDBNavigator* navigator = FNavigator.Get()) navigator->DataChanged();
}

void TsxNavDataLink::EditingChanged() {
    if (TsxDBNavigator* navigator = FNavigator.Get()) navigator->EditingChanged();
}

// TsxDBNavigator --------------------------------------------------------------------------

TsxDBNavigator::TsxDBNavigator(TComponent* AOwner)
    : TsxLayout(AOwner), FDataLink(new TsxNavDataLink(this)), FHints(new TStringList()) {
    FHints->OnChange = Method<&TsxDBNavigator::HintsChanged>(this);
    float x = 0;
    // Example: ten buttons at x 0, 20, ..., 180, each 20 x 18, before the row is fitted.
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        const auto index = static_cast<TsxNavigateBtn>(i);
        auto* button = new TsxNavButton(this);
        AddObject(button);
        button->SetIndex(index);
        button->SetVisible(FVisibleButtons.Contains(index));
        button->SetBounds(x, 0, FButtonSize.X, FButtonSize.Y);
        button->OnClick = Method<&TsxDBNavigator::ButtonClick>(this);
        if (index == nbPrior || index == nbNext) button->SetNavStyle({nsAllowTimer});
        // The navigator's children own the button; FButtons only refers to it.
        FButtons[static_cast<std::size_t>(i)].Reset(button);
        x += FButtonSize.X;
    }
    SetWidth(241);
    SetHeight(25);
    // Laid out at once: a navigator made in code may never be resized. Cut
    // as loading would cut it, so that a fresh one reads back unchanged.
    Realign();
    // Example with Align vaNone: a width of 241 gives ten buttons of 24, so FitSize sets the
    // navigator to 240 x 25.
    FitSize();
    // Without a data source nothing can act yet.
    ActiveChanged();
}

TsxDBNavigator::~TsxDBNavigator() = default;

void TsxDBNavigator::DeclareProperties(TPropertyList& p) {
    using T = TsxDBNavigator;
    p.Component("DataSource", &T::DataSource, &T::SetDataSource);
    // The defaults match the constructor, so a fresh navigator stores none of them; Corners is
    // stored only when it differs from AllCorners.
    p.Set("VisibleButtons", &T::VisibleButtons, &T::SetVisibleButtons).Default(AllNavButtons);
    p.Enum("CornerType", &T::CornerType, &T::SetCornerType).Default(sxCornerRound);
    p.Set("Corners", &T::Corners, &T::SetCorners).Stored(&T::IsCornersStored);
    p.Float("xRadius", &T::xRadius, &T::SetxRadius).Default(4);
    p.Float("yRadius", &T::yRadius, &T::SetyRadius).Default(4);
    p.Object("Hints", &T::Hints, &T::SetHints);
    p.Bool("ConfirmDelete", &T::ConfirmDelete, &T::SetConfirmDelete).Default(true);
    p.Event("BeforeAction", &T::BeforeAction);
    p.Event("OnClick", &T::OnClick);
}

TStrings* TsxDBNavigator::Hints() const { return FHints.get(); }

void TsxDBNavigator::SetHints(TStrings* Value) { FHints->Assign(Value); }

void TsxDBNavigator::HintsChanged(TObject* Sender) {
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        TsxNavButton* button = FButtons[static_cast<std::size_t>(i)].Get();
        if (!button) continue;
        // Line i goes to the button of index i. Example: three lines give hints to the first three
        // buttons; the rest get empty hints and ShowHint off.
        button->SetHint(i < FHints->Count() ? UTF8ToUTF16(FHints->Get(i)) : std::u16string());
        button->SetShowHint(!button->Hint().empty());
    }
}

bool TsxDBNavigator::Designing() {
    IsxScene* scene = Scene();
    return InState(csDesigning) || (scene && scene->GetDesignTime());
}

// Data source and enabling ------------------------------------------------------------

void TsxDBNavigator::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
    // While loading, Loaded computes the enabling instead.
    if (!InState(csLoading)) ActiveChanged();
    if (Value) Value->FreeNotification(this);
}

void TsxDBNavigator::Notification(TComponent* AComponent, TOperation Operation) {
    TsxLayout::Notification(AComponent, Operation);
    if (Operation == opRemove && FDataLink && AComponent == FDataLink->DataSource()) SetDataSource(nullptr);
}

bool TsxDBNavigator::CanAct() { return Enabled() && FDataLink->Active(); }

void TsxDBNavigator::Enable(TsxNavigateBtn Index, bool Value) {
    if (TsxNavButton* button = Buttons(Index)) button->SetEnabled(Value);
}

void TsxDBNavigator::ActiveChanged() {
    // A disabled navigator or a closed data set turns all ten buttons off.
    if (!CanAct()) {
        for (int i = nbFirst; i <= nbRefresh; ++i) Enable(static_cast<TsxNavigateBtn>(i), false);
        return;
    }
    // Enabling can run handlers that free the navigator; EditingChanged waits on that check.
    TWeakRef<TsxDBNavigator> alive(this);
    DataChanged();
    if (alive) EditingChanged();
}

void TsxDBNavigator::DataChanged() {
    TDataSet* set = FDataLink->DataSet();
    // Example: on the first record Bof holds, so First and Prior are off and Next and Last on. An
    // empty set has Bof and Eof both true, which turns all four moves and Delete off.
    const bool act = CanAct() && set;
    const bool up = act && !set->Bof();
    const bool down = act && !set->Eof();
    Enable(nbFirst, up);
    Enable(nbPrior, up);
    Enable(nbNext, down);
    Enable(nbLast, down);
    Enable(nbDelete, act && set->CanModify() && !(set->Bof() && set->Eof()));
}

void TsxDBNavigator::EditingChanged() {
    TDataSet* set = FDataLink->DataSet();
    // Example: a modifiable set not in edit enables Insert, Edit and Refresh and disables Post and
    // Cancel; entering edit swaps Edit for Post and Cancel.
    const bool modify = CanAct() && set && set->CanModify();
    const bool editing = FDataLink->Editing();
    Enable(nbInsert, modify);
    Enable(nbEdit, modify && !editing);
    Enable(nbPost, modify && editing);
    Enable(nbCancel, modify && editing);
    Enable(nbRefresh, modify);
}

// Actions -------------------------------------------------------------------------------------

void TsxDBNavigator::ButtonClick(TObject* Sender) {
    if (auto* button = dynamic_cast<TsxNavButton*>(Sender)) BtnClick(button->Index());
}

void TsxDBNavigator::BtnClick(TsxNavigateBtn Index) {
    TWeakRef<TsxDBNavigator> alive(this);
    const bool designing = Designing();
    TDataSource* source = DataSource();
    // With no source, or an inactive one, the click skips to OnClick.
    if (source && source->State() != dsInactive) {
        // An exception from BeforeAction ends the click, with no action and no OnClick.
        if (!designing && BeforeAction) BeforeAction(this, Index);
        // The handler may have closed the set or freed the navigator.
        TDataSet* set = alive ? FDataLink->DataSet() : nullptr;
        if (set && set->Active()) {
            switch (Index) {
            case nbFirst: set->First(); break;
            case nbPrior: set->Prior(); break;
            case nbNext: set->Next(); break;
            case nbLast: set->Last(); break;
            case nbInsert: set->Insert(); break;
            case nbEdit: set->Edit(); break;
            case nbPost: set->Post(); break;
            case nbCancel: set->Cancel(); break;
            case nbRefresh: set->Refresh(); break;
            case nbDelete:
                // With ConfirmDelete off the record is deleted without asking; otherwise only a
                // Yes answer deletes.
                if (!FConfirmDelete || MessageDlg(DeleteQuestion, mtConfirmation, {mbYes, mbNo}) == mrYes) {
                    // The question ran an event loop: the set may have gone meanwhile.
                    if (alive && (set = FDataLink->DataSet())) set->Delete();
                }
                break;
            }
        }
    }
    // OnClick follows the action, also when no data set acted.
    if (alive && !designing && OnClick) OnClick(this, Index);
}

// Layout --------------------------------------------------------------------------------------

bool TsxDBNavigator::Sizing() { return !InState(csLoading) && Buttons(nbRefresh); }

int TsxDBNavigator::VisibleCount() const {
    int n = 0;
    for (int i = nbFirst; i <= nbRefresh; ++i) n += FVisibleButtons.Contains(static_cast<TsxNavigateBtn>(i)) ? 1 : 0;
    // At least 1, so with no visible buttons the divisions below divide by 1, not zero.
    return std::max(n, 1);
}

void TsxDBNavigator::CalcMinSize(float& W, float& H) {
    if (!Sizing()) return;
    const int n = VisibleCount();
    W = std::max(W, static_cast<float>(n) * FButtonSize.X);
    H = std::max(H, FButtonSize.Y);
    // Example: ten visible, W 241, Align vaNone. W stays 241 since it is over 200, 241 / 10
    // truncates to 24, so W becomes 240; H rises to at least 18.
    if (Align() == vaNone) W = static_cast<float>(Trunc32(W / static_cast<float>(n)) * n);
}

void TsxDBNavigator::AdjustSize(float& W, float& H) {
    if (!Sizing()) return;
    CalcMinSize(W, H);
    const int n = VisibleCount();
    // Example with Align not vaNone and W 245, ten visible: buttons are 24 wide, the total is 240,
    // and W stays 245.
    const int buttonWidth = Trunc32(W / static_cast<float>(n));
    const float total = static_cast<float>(buttonWidth * n);
    if (Align() == vaNone) W = total;
    // The width left over goes one unit at a time to buttons spread over the row.
    const int remainder = Trunc32(W - total);
    // Continuing: remainder 5, and counter starts at 5. Each visible button subtracts 5; each time
    // the counter drops below 0 it gains 10 and that button gains one unit. The widths alternate
    // 24, 25, 24, 25, ..., with five extras summing to 245.
    int counter = n / 2;
    float x = 0;
    const float bw = static_cast<float>(buttonWidth);
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        TsxNavButton* button = FButtons[static_cast<std::size_t>(i)].Get();
        if (!button) continue;
        if (!button->Visible()) {
            // A hidden button is parked just past the right edge.
            button->SetBounds(Width() + 1, 0, bw, Height());
            continue;
        }
        TsxCorners corners;
        // The first visible button takes FCorners' left corners, a button starting within 1.5
        // widths of the right edge takes the right corners, and the middle ones take none.
        // Example: width 240, bw 24, threshold 204, so only the button at x 216 takes right
        // corners.
        if (x == 0)
            corners = FCorners * TsxCorners{sxCornerTopLeft, sxCornerBottomLeft};
        else if (x > Width() - 1.5f * bw)
            corners = FCorners * TsxCorners{sxCornerTopRight, sxCornerBottomRight};
        button->SetCorners(corners);
        button->SetxRadius(FxRadius);
        button->SetyRadius(FyRadius);
        button->SetCornerType(FCornerType);
        float extra = 0;
        if (remainder != 0) {
            counter -= remainder;
            if (counter < 0) {
                counter += n;
                extra = 1;
            }
        }
        button->SetBounds(x, 0, bw + extra, Height());
        x += bw + extra;
    }
}

void TsxDBNavigator::FitSize() {
    float w = Width(), h = Height();
    AdjustSize(w, h);
    if (w != Width() || h != Height()) SetBounds(Position()->X(), Position()->Y(), w, h);
}

void TsxDBNavigator::Realign() {
    TsxLayout::Realign();
    // Placing buttons may reach Realign again; the flag stops the nested call, and the computed
    // size is used only to lay out the buttons.
    if (FAdjusting) return;
    TScopedValue<bool> adjusting(FAdjusting, true);
    float w = Width(), h = Height();
    AdjustSize(w, h);
}

void TsxDBNavigator::Loaded() {
    TsxLayout::Loaded();
    // Sets the size and enabling that loading skipped: Sizing and SetDataSource both hold off
    // while csLoading.
    FitSize();
    ActiveChanged();
}

void TsxDBNavigator::SetVisibleButtons(TsxNavButtonSet Value) {
    FVisibleButtons = Value;
    for (int i = nbFirst; i <= nbRefresh; ++i)
        if (TsxNavButton* button = FButtons[static_cast<std::size_t>(i)].Get())
            button->SetVisible(Value.Contains(static_cast<TsxNavigateBtn>(i)));
    // Example: hiding five of ten in a 45-wide navigator grows it to 100, five buttons of 20. At
    // 240 it stays 240, with buttons of 48.
    FitSize();
}

void TsxDBNavigator::SetCornerType(TsxCornerType Value) {
    // Only a changed value lays the buttons out again with the new corners.
    if (UpdateField(FCornerType, Value)) Realign();
}

void TsxDBNavigator::SetCorners(TsxCorners Value) {
    if (UpdateField(FCorners, Value)) Realign();
}

void TsxDBNavigator::SetxRadius(float Value) {
    if (UpdateField(FxRadius, Value)) Realign();
}

void TsxDBNavigator::SetyRadius(float Value) {
    if (UpdateField(FyRadius, Value)) Realign();
}
