// The program's entry: builds the record from the stored layout, shows the
// window and returns once it has been closed.

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "resources/layout.h"
#include "ui/grid_widget.h"

namespace {

// Qt ends the process with abort() when it cannot open a display. While the
// application object is built, Qt's messages are held back: if it fails,
// the program says so in one line and exits with status 1; otherwise the
// held messages go out as usual.
class HeldQtMessages {
public:
    HeldQtMessages() { usual_ = qInstallMessageHandler(&HeldQtMessages::hold); }

    ~HeldQtMessages() {
        qInstallMessageHandler(usual_);
        for (const auto& [type, text] : held_) usual_(type, QMessageLogContext(), text);
        held_.clear();
    }

    HeldQtMessages(const HeldQtMessages&) = delete;
    HeldQtMessages& operator=(const HeldQtMessages&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            const QString reason = held_.empty() ? text : held_.front().second;
            std::fprintf(stderr, "multiplication_grid: no display to open the window on (%s)\n", qPrintable(reason));
            std::_Exit(1);
        }
        held_.emplace_back(type, text);
    }

    static inline QtMessageHandler usual_ = nullptr;
    static inline std::vector<std::pair<QtMsgType, QString>> held_;
};

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<HeldQtMessages> held(std::in_place);
    QApplication application(argc, argv);
    held.reset();

    grid::Form1 form = resources::startForm1();
    ui::GridWidget window(form);
    window.show();
    application.exec();
    return 0;
}
