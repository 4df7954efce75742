#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace ulka {

// The help window: our French pages, compiled in, with links between them, the usual
// back and forward steps and a button back to the contents.
class TAideF : public QWidget {
    Q_OBJECT
  public:
    explicit TAideF(QWidget* parent = nullptr);

    void AfficherSujet(const QString& sujet);
    QString SujetCourant() const;

    QTextBrowser* Navigateur() const { return navigateur_; }
    QPushButton* PrecedentBout() const { return precedentBout_; }
    QPushButton* SuivantBout() const { return suivantBout_; }
    QPushButton* SommaireBout() const { return sommaireBout_; }
    QPushButton* FermerBout() const { return fermerBout_; }

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    void SourceChangee(const QUrl& page);

    QTextBrowser* navigateur_;
    QPushButton* precedentBout_;
    QPushButton* suivantBout_;
    QPushButton* sommaireBout_;
    QPushButton* fermerBout_;
};

} // namespace ulka
