// The real message boxes: captions, French buttons, and the answer of the button pressed.

#include "shell/messages/BoitesMessages.h"
#include "shell/sons/CatalogueSons.h"
#include "shell/sons/EnregistreurSons.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ulka;

class TestMessages : public QObject {
    Q_OBJECT

    // Presses the button captioned `legende` of the box that opens next, after noting its caption and
    // buttons.
    void Presser(const QString& legende, QString* titre, QStringList* boutons) {
        // A zero-delay timer fires once the event loop runs, which is inside the box's own modal
        // loop. By then the box is the active modal widget.
        QTimer::singleShot(0, this, [=] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failing QVERIFY here only returns from the lambda, leaving the caption and button
            // list unfilled.
            QVERIFY(boite);
            *titre = boite->windowTitle();
            // Every button's text is recorded, and the one equal to legende is clicked, which ends
            // the box with its answer.
            for (QAbstractButton* b : boite->buttons()) {
                boutons->append(b->text());
                if (b->text() == legende) QTest::mouseClick(b, Qt::LeftButton);
            }
        });
    }

  private slots:
    void CaptionsButtonsAndAnswers() {
        BoitesMessages messages;
        QString titre;
        QStringList boutons;
        Presser(QStringLiteral("&Non"), &titre, &boutons);
        // Three French buttons; pressing "&Non" returns Non.
        QCOMPARE(messages.Afficher(GenreMessage::Confirmation, QStringLiteral("Voulez vous enregistrer ?"),
                                   ChoixBoutons::OuiNonAnnuler),
                 BoutonMessage::Non);
        QCOMPARE(titre, QStringLiteral("Confirmation"));
        QCOMPARE(boutons.size(), 3);
        QVERIFY(boutons.contains(QStringLiteral("&Oui")));
        QVERIFY(boutons.contains(QStringLiteral("Annuler")));

        boutons.clear();
        Presser(QStringLiteral("OK"), &titre, &boutons);
        QCOMPARE(messages.Afficher(GenreMessage::Avertissement, QStringLiteral("Fichier non trouvé"),
                                   ChoixBoutons::OK),
                 BoutonMessage::OK);
        QCOMPARE(titre, QStringLiteral("Avertissement"));
        // A single OK button.
        QCOMPARE(boutons, QStringList{QStringLiteral("OK")});

        boutons.clear();
        Presser(QStringLiteral("&Oui"), &titre, &boutons);
        QCOMPARE(messages.Afficher(GenreMessage::Erreur, QStringLiteral("Erreur"), ChoixBoutons::Oui),
                 BoutonMessage::Oui);
        QCOMPARE(titre, QStringLiteral("Erreur"));
    }

    void TheBeepIsOurDefaultSystemSound() {
        EnregistreurSons sons;
        BoitesMessages messages(&sons);
        messages.Bip();
        // Bip plays SonDefaut once through the sound player passed in.
        QCOMPARE(sons.numeros, QList<int>{SonDefaut});
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
