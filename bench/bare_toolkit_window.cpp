// The floor of the start-up benchmark: a hello-world window of the toolkit
// alone, as large as the program's, showing one line of text. With the
// program's quit variable set it ends after its first painted frame, as the
// program does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace {
class TFirstFrameLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* Event) override {
        QLabel::paintEvent(Event);
        // Runs after this paint event, once the frame has gone to the screen.
        if (std::getenv("GLYPHARY_QUIT_AFTER_FIRST_FRAME")) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFirstFrameLabel label("Hello, world");
    label.setWindowTitle("Hello");
    label.resize(991, 755);
    label.show();
    return app.exec();
}
