// The program's entry: builds the record from the stored layout, shows the
// window and returns once it has been closed.

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "resources/layout.h"
#include "ui/grid_widget.h"

namespace {

// Qt ends the process with abort() when no display can be opened. While the
// application object is being built, its messages are held back: on that
// failure the program says so in one line and exits with status 1; on
// success the held messages go out as usual.
QtMessageHandler usualHandler = nullptr;
QStringList heldMessages;
QList<QtMsgType> heldTypes;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QString reason = heldMessages.isEmpty() ? message : heldMessages.first();
        std::fprintf(stderr, "multiplication_grid: no display to open the window on (%s)\n", qPrintable(reason));
        std::_Exit(1);
    }
    heldMessages.append(message);
    heldTypes.append(type);
    (void)context;
}

void releaseMessages() {
    qInstallMessageHandler(usualHandler);
    for (qsizetype i = 0; i < heldMessages.size(); ++i) usualHandler(heldTypes[i], QMessageLogContext(), heldMessages[i]);
    heldMessages.clear();
    heldTypes.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    usualHandler = qInstallMessageHandler(holdMessage);
    QApplication application(argc, argv);
    releaseMessages();

    grid::Form1 form = resources::startForm1();
    ui::GridWidget window(form);
    // The window icon from the resources is set on `window` here.
    window.show();
    application.exec();
    return 0;
}
