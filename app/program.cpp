#include "app/program.h"

#include <QCoreApplication>

#include "app/start_up_messages.h"
#include "resources/layout.h"
#include "ui/grid_widget.h"

namespace app {

int runProgram(int argc, char* argv[], const BeforeShow& beforeShow) {
    StartUpMessages startUp;

    // The program takes no command line, and Qt would read options such as
    // -platform or -qwindowtitle from it: Qt is given the program's name
    // alone. It keeps the count and the vector for the application's life.
    char fallbackName[] = "multiplication_grid";
    char* qtArguments[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);

    grid::Form1 form = resources::startForm1();
    ui::GridWidget window(form);
    window.setPaintReport([&startUp](bool drawn) {
        if (drawn) {
            startUp.release();
            return;
        }
        startUp.fail("cannot draw its window on this screen");
        QCoreApplication::exit(1);
    });
    if (beforeShow) beforeShow(application);
    window.show();
    return application.exec();
}

}  // namespace app
