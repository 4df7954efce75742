// Ulka's entry point.

#include "shell/demarrage/Apparence.h"
#include "shell/demarrage/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ulka::AppliquerApparence(application);
    ulka::Application ulka;
    // When Demarrer reports failure the event loop is never entered and the process exits with
    // status 0.
    if (!ulka.Demarrer()) return 0;
    return application.exec();
}
