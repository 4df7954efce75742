#pragma once
// The compaction window: two progress bars (sessions, and the exercises of the current session) shown
// while every session is packed into "Compact", or while the compacted sessions found at start-up are
// unpacked. It runs the operations and shows their warnings and report.

#include "course/files/Compactage.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

namespace ulka {

class ServiceMessages;

struct ServicesCompact {
    ServiceMessages* messages = nullptr;
    std::function<void()> sonFichier;  // IOSon, before a warning about a file
    std::function<void()> sonQuestion; // ConfirmeSon, before the final report
};

class TCompactF : public QDialog {
    Q_OBJECT
  public:
    TCompactF(const QString& repLogiciel, ServicesCompact services, QWidget* parent = nullptr);

    // Packs every session of the course folder, then reports; the window is closed afterwards.
    void CompacterSeances();
    // Unpacks every .sec of the course folder; shows nothing when there is none.
    void DecompacterSeances();

    QLabel *SeancesLab, *ExercicesLab;
    QProgressBar *SeancesBarre, *ExercicesBarre;

  private:
    // The progress bars and warnings of one run; an empty run of compaction still shows a bar.
    SuiviCompactage Suivi(const QString& titre, const QString& seances, const QString& exercices,
                          bool barreJamaisVide);
    void Montrer(const QString& titre, const QString& seances, const QString& exercices);
    void Avertir(const QString& texte);
    static void Repeindre(QWidget* w);

    const QString& rep_;
    ServicesCompact services_;
};

} // namespace ulka
