// The options dialog driven through its real controls.

#include "shell/messages/MessagesScriptes.h"
#include "shell/options/OptionF.h"
#include "shell/options/Pastilles.h"
#include "shell/reglages/Sesame.h"
#include "shell/sons/EnregistreurSons.h"

#include "engine/Couleurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace ulka;

namespace {

// One options dialog over a state and preferences set to a known mix of values. Its services are
// recorded: messages, sounds, the help topic, the colours offered to the chooser and the number of
// applications.
struct Banc {
    EtatBanc e;
    Preferences p;
    MessagesScriptes messages;
    EnregistreurSons sons;
    QList<Couleur> offertes;
    // Colour the scripted chooser gives back, whatever it is offered.
    Couleur reponse = 0x0000FF;
    int applications = 0;
    QString aide;
    std::unique_ptr<TOptionF> f;
    Banc() {
        e.DimensionIndex = 1;
        e.CouplageNoSymboleFlag = true;
        e.LabelSupFlag = false;
        e.SpinSupFlag = true;
        e.TAColor = 0x00FFFF;
        e.TBColor = 0xFF00FF;
        e.FColor = 0x000080;
        e.GColor = 0x808000;
        e.BColor = 0xC0C0C0;
        // Run once all five colours are set, before the dialog is built from e.
        CalculerCouleurs(e);
        p.SplashFlag = false;
        p.TipFlag = true;
        p.BullesFlag = false;
        p.BullesPlusFlag = true;
        p.SesameAstuceFlag = true;
        // Sound numbers per event. Tests match them to list rows: IOSon 1 on the first event,
        // SesameSon 12 played on a refusal, AlarmeSon 4.
        p.IOSon = 1;
        p.SesameSon = 12;
        p.ConfirmeSon = 3;
        p.AlarmeSon = 4;
        ServicesOptions s;
        s.messages = &messages;
        s.sons = &sons;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.choixCouleur = [this](Couleur c) {
            offertes.append(c);
            return reponse;
        };
        s.appliqueOptions = [this] { ++applications; };
        // Built last, so it receives the filled state, preferences and services.
        f = std::make_unique<TOptionF>(e, p, s);
    }
    // Clicks 8 pixels from the left at half height, toggling the box.
    void Cocher(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }
    void Cliquer(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void Choisir(QListWidget* l, int ligne) {
        // Clicks the centre of the row's rectangle in viewport coordinates, so the row must be in
        // view.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    }
};

} // namespace

class TestOptionF : public QObject {
    Q_OBJECT
  private slots:
    void ShowingTakesEverySetting() {
        Banc b;
        b.f->show();
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Options du logiciel"));
        QCOMPARE(b.f->size(), QSize(365, 252));
        QCOMPARE(b.f->DimensionCombo->currentIndex(), 1);
        QVERIFY(b.f->CouplageNoSymboleCheck->isChecked());
        QVERIFY(!b.f->LabelSupCheck->isChecked());
        QVERIFY(b.f->SpinSupCheck->isChecked());
        QVERIFY(!b.f->SplashCheck->isChecked());
        QVERIFY(b.f->TipCheck->isChecked());
        QVERIFY(!b.f->BullesCheck->isChecked());
        QVERIFY(b.f->BullesPlusCheck->isChecked());
        QVERIFY(!b.f->SesameCheck->isChecked());
        QVERIFY(b.f->sesameAstuceCheck->isChecked());
        // With the password unticked, its fields are hidden and their labels disabled.
        QVERIFY(!b.f->Sesame1Ed->isVisible());
        QVERIFY(!b.f->Sesame1Lab->isEnabled());
        QVERIFY(b.f->TARadio->isChecked());
        QCOMPARE(b.f->CouleurChoisie, 0x00FFFFu);
        QCOMPARE(b.f->FShape->Valeur(), 0x000080u);
        QVERIFY(!b.f->XRadio->isVisible());
        QCOMPARE(b.f->EventListe->currentRow(), 0);
        // The first event is selected, so the sound list shows its sound, IOSon 1.
        QCOMPARE(b.f->SonsListe->currentRow(), 1);
        QCOMPARE(b.f->SonsListe->count(), 15);
        // Showing applies nothing.
        QCOMPARE(b.applications, 0);
    }

    void ApplyThenCancelOfEveryPreference() {
        Banc b;
        b.f->show();
        // Two steps down take the index from 1 to 3.
        QTest::keyClick(b.f->DimensionCombo, Qt::Key_Down);
        QTest::keyClick(b.f->DimensionCombo, Qt::Key_Down);
        // Each click flips the setting away from its Banc value.
        for (QCheckBox* c : {b.f->CouplageNoSymboleCheck, b.f->LabelSupCheck, b.f->SpinSupCheck,
                             b.f->SplashCheck, b.f->TipCheck, b.f->BullesCheck, b.f->BullesPlusCheck})
            b.Cocher(c);
        b.f->Classeur->setCurrentWidget(b.f->PilotageTab);
        b.Cocher(b.f->sesameAstuceCheck);
        QCOMPARE(b.e.DimensionIndex, 1); // nothing before "Appliquer"
        QVERIFY(b.p.TipFlag);
        // Appliquer stores everything and calls appliqueOptions once, keeping the dialog open.
        b.Cliquer(b.f->AppliqueBout);
        QVERIFY(b.f->isVisible());
        QCOMPARE(b.applications, 1);
        QCOMPARE(b.e.DimensionIndex, 3);
        QVERIFY(!b.e.CouplageNoSymboleFlag);
        QVERIFY(b.e.LabelSupFlag);
        QVERIFY(!b.e.SpinSupFlag);
        QVERIFY(b.p.SplashFlag);
        QVERIFY(!b.p.TipFlag);
        QVERIFY(b.p.BullesFlag);
        QVERIFY(!b.p.BullesPlusFlag);
        QVERIFY(!b.p.SesameAstuceFlag);

        b.Cliquer(b.f->AnnulBout); // back to the dialog's opening values
        QVERIFY(!b.f->isVisible());
        // Cancel applies again, with the values taken when the dialog was shown.
        QCOMPARE(b.applications, 2);
        QCOMPARE(b.e.DimensionIndex, 1);
        QVERIFY(b.e.CouplageNoSymboleFlag);
        QVERIFY(!b.e.LabelSupFlag);
        QVERIFY(b.e.SpinSupFlag);
        QVERIFY(!b.p.SplashFlag);
        QVERIFY(b.p.TipFlag);
        QVERIFY(!b.p.BullesFlag);
        QVERIFY(b.p.BullesPlusFlag);
        QVERIFY(b.p.SesameAstuceFlag);
    }

    void OkAppliesAndCloses() {
        Banc b;
        b.f->show();
        b.Cocher(b.f->LabelSupCheck);
        // Up from 1 gives 0.
        QTest::keyClick(b.f->DimensionCombo, Qt::Key_Up);
        b.Cliquer(b.f->OkBout);
        QVERIFY(!b.f->isVisible());
        QCOMPARE(b.f->result(), static_cast<int>(QDialog::Accepted));
        QVERIFY(b.e.LabelSupFlag);
        QCOMPARE(b.e.DimensionIndex, 0);
        QCOMPARE(b.applications, 1);
        b.f->show(); // a fresh snapshot: cancelling now keeps what Ok applied
        b.Cliquer(b.f->AnnulBout);
        QVERIFY(b.e.LabelSupFlag);
        QCOMPARE(b.e.DimensionIndex, 0);
    }

    void EmptyPasswordWithTheBoxTickedIsRefused() {
        Banc b;
        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->PTab);
        b.f->Classeur->setCurrentWidget(b.f->PilotageTab);
        // Ticking sets SesameFlag at once and shows the password fields.
        b.Cocher(b.f->SesameCheck);
        QVERIFY(b.p.SesameFlag); // at once
        QVERIFY(b.f->Sesame1Ed->isVisible());
        QVERIFY(b.f->Sesame2Lab->isEnabled());
        b.f->Classeur->setCurrentWidget(b.f->PTab);
        // Ok is refused while the fields are empty. The dialog stays open, brings the password
        // page forward, plays SesameSon (12) and warns once; nothing is applied.
        b.Cliquer(b.f->OkBout);
        QVERIFY(b.f->isVisible());
        QCOMPARE(b.f->Classeur->currentWidget(), b.f->PilotageTab);
        QCOMPARE(b.sons.numeros, QList<int>{12});
        QCOMPARE(b.messages.boites.size(), std::size_t{1});
        QCOMPARE(b.messages.boites[0].genre, GenreMessage::Avertissement);
        QCOMPARE(b.messages.boites[0].texte,
                 QStringLiteral("Le mot de passe n'a pas été correctement défini !\n"));
        QCOMPARE(b.applications, 0);
        // Two different texts: refused too, and both boxes are emptied.
        QTest::keyClicks(b.f->Sesame1Ed, QStringLiteral("abc"));
        QTest::keyClicks(b.f->Sesame2Ed, QStringLiteral("abd"));
        // Appliquer refuses the same way: a second warning, both fields cleared, no password
        // stored.
        b.Cliquer(b.f->AppliqueBout);
        QCOMPARE(b.messages.boites.size(), std::size_t{2});
        QVERIFY(b.f->Sesame1Ed->text().isEmpty());
        QVERIFY(b.f->Sesame2Ed->text().isEmpty());
        QVERIFY(b.p.SesameString.isEmpty());
    }

    void PasswordInEitherCaseIsStoredHashedAndUntickingErasesIt() {
        Banc b;
        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->PilotageTab);
        b.Cocher(b.f->SesameCheck);
        // At most 10 characters, typed hidden.
        QCOMPARE(b.f->Sesame1Ed->maxLength(), 10);
        QCOMPARE(b.f->Sesame1Ed->echoMode(), QLineEdit::Password);
        QTest::keyClicks(b.f->Sesame1Ed, QStringLiteral("physique"));
        // The two entries differ only in case and are accepted.
        QTest::keyClicks(b.f->Sesame2Ed, QStringLiteral("PHYSIQUE"));
        b.Cliquer(b.f->OkBout);
        QVERIFY(!b.f->isVisible());
        QVERIFY(b.p.SesameFlag);
        // Stored as a hash, which still verifies against a third casing.
        QVERIFY(EstSesameHache(b.p.SesameString));
        QVERIFY(!b.p.SesameString.contains(QStringLiteral("PHYSIQUE")));
        QVERIFY(SesameVerifie(b.p.SesameString, QStringLiteral("Physique")));
        QVERIFY(b.messages.boites.empty());

        // Next time the boxes are empty: the password is never shown, and Ok keeps it.
        const QString garde = b.p.SesameString;
        b.f->show();
        QVERIFY(b.f->SesameCheck->isChecked());
        QVERIFY(b.f->Sesame1Ed->text().isEmpty());
        // The fields come back empty, with a placeholder text.
        QVERIFY(!b.f->Sesame1Ed->placeholderText().isEmpty());
        b.Cliquer(b.f->OkBout);
        // Ok with empty fields and the box still ticked keeps the stored hash.
        QCOMPARE(b.p.SesameString, garde);

        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->PilotageTab);
        // Unticking hides and disables the fields. Ok then clears both the flag and the string.
        b.Cocher(b.f->SesameCheck);
        QVERIFY(!b.f->Sesame1Ed->isVisible());
        QVERIFY(!b.f->Sesame1Lab->isEnabled());
        b.Cliquer(b.f->OkBout);
        QVERIFY(!b.p.SesameFlag);
        QVERIFY(b.p.SesameString.isEmpty());
    }

    void CancelRestoresThePasswordAndItsProtection() {
        Banc b;
        b.p.SesameFlag = true;
        // Starts protected by a hashed password.
        b.p.SesameString = HacherSesame(QStringLiteral("PROF"));
        const QString avant = b.p.SesameString;
        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->PilotageTab);
        b.Cocher(b.f->SesameCheck);
        b.Cliquer(b.f->AppliqueBout);
        // Applying after unticking erases the hash. Cancel then restores both flag and hash from
        // the showing's snapshot.
        QVERIFY(b.p.SesameString.isEmpty());
        b.Cliquer(b.f->AnnulBout);
        QVERIFY(b.p.SesameFlag);
        QCOMPARE(b.p.SesameString, avant);
    }

    void ColoursChangeAtOnceAndCancelGivesThemBack() {
        Banc b;
        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->CouleursTab);
        b.Cliquer(b.f->FRadio);
        // FRadio selects element 2, and the chosen colour becomes FColor.
        QCOMPARE(b.f->ElementCouleur, 2);
        QCOMPARE(b.f->CouleurChoisie, 0x000080u);
        b.Cliquer(b.f->ChangeBout);
        // The chooser was offered the current FColor. Its answer is stored at once in the state,
        // the swatch and table A, without Appliquer.
        QCOMPARE(b.offertes, QList<Couleur>{0x000080});
        QCOMPARE(b.e.FColor, 0x0000FFu);
        QCOMPARE(b.f->FShape->Valeur(), 0x0000FFu);
        QCOMPARE(b.e.CouleursA, TableIntensites(0x00FFFF, 0x0000FF));

        // AdapteBout changes several colours at once, updating their swatches and tables.
        b.Cliquer(b.f->AdapteBout);
        QCOMPARE(b.e.TAColor, 0u);
        QCOMPARE(b.e.FColor, 0xFFFFFFu);
        QCOMPARE(b.f->BShape->Valeur(), 0u);
        QCOMPARE(b.e.CouleursB, TableIntensites(0, 0xFFFFFF));
        // The chooser still offers the colour of the last choice, not the new white.
        b.reponse = 0x008000;
        b.Cliquer(b.f->ChangeBout);
        QCOMPARE(b.offertes.last(), 0x0000FFu);
        // The new answer is stored.
        QCOMPARE(b.e.FColor, 0x008000u);

        b.Cliquer(b.f->DefautBout);
        // Defaut sets each colour to fixed values. applications is still 0, so no colour button
        // calls appliqueOptions.
        QCOMPARE(b.e.TAColor, 65280u);
        QCOMPARE(b.e.GColor, 8421504u);
        QCOMPARE(b.e.BColor, 16777215u);
        QCOMPARE(b.applications, 0);

        // Cancel restores all five colours and table A from the showing's snapshot, and applies
        // once.
        b.Cliquer(b.f->AnnulBout);
        QCOMPARE(b.e.TAColor, 0x00FFFFu);
        QCOMPARE(b.e.TBColor, 0xFF00FFu);
        QCOMPARE(b.e.FColor, 0x000080u);
        QCOMPARE(b.e.GColor, 0x808000u);
        QCOMPARE(b.e.BColor, 0xC0C0C0u);
        QCOMPARE(b.e.CouleursA, TableIntensites(0x00FFFF, 0x000080));
        QCOMPARE(b.applications, 1);
    }

    void RadioChoiceIsKeptFromOneShowingToTheNext() {
        Banc b;
        b.f->show();
        b.Cliquer(b.f->GRadio);
        b.Cliquer(b.f->OkBout);
        b.e.GColor = 0x000000;
        b.f->show();
        // After Ok with GRadio, the next showing starts on TARadio: element 0 with TA's colour.
        QVERIFY(b.f->TARadio->isChecked());
        QCOMPARE(b.f->ElementCouleur, 0);
        QCOMPARE(b.f->CouleurChoisie, 0x00FFFFu);
        b.Cliquer(b.f->OkBout);
        b.f->show(); // TARadio was already checked: the element and colour stay
        // Set by hand to see whether the next showing overwrites it.
        b.f->CouleurChoisie = 0x123456;
        b.Cliquer(b.f->OkBout);
        b.f->show();
        // It does not: TARadio stays checked and the colour set by hand is kept.
        QCOMPARE(b.f->CouleurChoisie, 0x123456u);
    }

    void SoundsFollowTheListsAndPlay() {
        Banc b;
        b.f->show();
        b.f->Classeur->setCurrentWidget(b.f->SonsTab);
        // The fourth event selects sound row 4, its AlarmeSon.
        b.Choisir(b.f->EventListe, 3);
        QCOMPARE(b.f->SonsListe->currentRow(), 4);
        // Choosing a sound stores it for that event at once; IOSon is untouched.
        b.Choisir(b.f->SonsListe, 5);
        QCOMPARE(b.p.AlarmeSon, 5);
        QCOMPARE(b.p.IOSon, 1);
        // Apercu plays the selected sound.
        b.Cliquer(b.f->ApercuBout);
        QCOMPARE(b.sons.numeros, QList<int>{5});
        // Row 14 is scrolled into view so its rectangle can be clicked.
        b.f->SonsListe->scrollToItem(b.f->SonsListe->item(14));
        b.Choisir(b.f->SonsListe, 14); // a double click begins with a click
        QTest::mouseDClick(b.f->SonsListe->viewport(), Qt::LeftButton, {},
                           b.f->SonsListe->visualItemRect(b.f->SonsListe->item(14)).center());
        // The double click plays 14 and keeps it for the event.
        QCOMPARE(b.sons.numeros.last(), 14);
        QCOMPARE(b.p.AlarmeSon, 14);
        b.Choisir(b.f->EventListe, 2);
        // The third event shows its ConfirmeSon, 3.
        QCOMPARE(b.f->SonsListe->currentRow(), 3);
        b.Cliquer(b.f->AnnulBout);
        // Cancel gives the alarm back its starting sound.
        QCOMPARE(b.p.AlarmeSon, 4);
    }

    void HelpOpensTheOptionsTopic() {
        Banc b;
        b.f->show();
        b.Cliquer(b.f->AideBout);
        // Help opens the "Options" topic.
        QCOMPARE(b.aide, QStringLiteral("Options"));
    }

    void OpeningOnAPageShowsIt() {
        Banc b;
        for (int page : {PageSons, PageCouleurs, PagePilotage, PagePreferences}) {
            int vue = -1;
            // Fires inside Ouvrir's modal loop, notes the current tab and rejects so that Ouvrir
            // returns. Each page constant is expected to equal its tab index.
            QTimer::singleShot(0, b.f.get(), [&] {
                vue = b.f->Classeur->currentIndex();
                b.f->reject();
            });
            b.f->Ouvrir(page);
            QCOMPARE(vue, page);
        }
        // Tab captions are padded with spaces.
        QCOMPARE(b.f->Classeur->tabText(PageSons), QStringLiteral(" Sons       "));
    }
};

QTEST_MAIN(TestOptionF)
#include "test_optionf.moc"
