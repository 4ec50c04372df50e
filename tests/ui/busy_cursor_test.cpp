// The busy pointer guard: shown while it lives, back however it ends, and the
// window painted before the work starts.
#include "platform/ui/busy_cursor.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <stdexcept>

#include "tests/ui/pump.h"

namespace {

// Counts paint events, so the second test can tell whether starting the guard painted an update
// that was still pending.
class TCountingWidget : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// The inner guard ending must not restore the pointer while the outer one lives, and unwinding
// from the throw must restore it before the catch block runs.
TEST(BusyCursorTest, ShownWhileAGuardLivesEvenNestedAndBackAfterAnException) {
    ASSERT_EQ(ScreenCursor(), crDefault);
    try {
        TBusyCursor outer;
        EXPECT_EQ(ScreenCursor(), crHourGlass);
        {
            TBusyCursor inner;
            EXPECT_EQ(ScreenCursor(), crHourGlass);
        }
        EXPECT_EQ(ScreenCursor(), crHourGlass) << "the outer guard still runs";
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(ScreenCursor(), crDefault);
    }
}

TEST(BusyCursorTest, BeginningPaintsWhatIsPending) {
    TCountingWidget window;
    window.resize(100, 80);
    window.show();
    ASSERT_TRUE(PumpUntil([&] { return window.Paints > 0; }));
    // The first paint is awaited and the count reset, so only the paint asked for by update() is
    // counted; constructing the guard must deliver it at once, without the event loop running.
    window.Paints = 0;
    window.update();
    TBusyCursor busy;
    EXPECT_EQ(window.Paints, 1) << "the work would run behind what was last painted";
}

}  // namespace
