// The exercise editor's controls: the notebook with the 21 lock boxes and the statement, and the
// buttons under it.

#include "TBuildF.h"

#include "course/pilote/FondListe.h"
#include "course/pilote/Pilotage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace ulka {

namespace {

// Where each box and heading of the hardware page stands: three columns.
struct Element {
    int x, y;
    int drapeau; // index in Restrictions::Ordre, or -1 for a heading
    const char* titre;
};

// Each box is drawn 4 pixels right of its column and 154 wide. A box in the first column therefore
// ends at 168, exactly where the second column begins.
constexpr int C1 = 10, C2 = 168, C3 = 326;
// Headings carry drapeau -1 and a title. Boxes carry a flag index and take their label from
// DescriptionsDrapeaux. Indices 0 to 20 each appear exactly once, so every slot of Cases gets a
// box. An index left out would leave a null pointer that LireCases and MontrerDrapeaux
// dereference.
constexpr Element Elements[] = {
    {C1, 4, -1, "Général"},
    {C1, 22, 8, nullptr},  // VAide
    {C1, 40, 9, nullptr},  // VConnect
    {C1, 58, 10, nullptr}, // VEdition
    {C1, 76, 11, nullptr}, // VVolt
    {C1, 100, -1, "Oscilloscope"},
    {C1, 118, 0, nullptr}, // Vfoin
    {C1, 136, 1, nullptr}, // Vlevel
    {C1, 154, 2, nullptr}, // Vsource
    {C1, 172, 3, nullptr}, // Vbdt
    {C2, 22, 4, nullptr},  // Vbdtvar
    {C2, 40, 5, nullptr},  // VCanal
    {C2, 58, 6, nullptr},  // Vcouple
    {C2, 76, 7, nullptr},  // VMoinsYB
    {C2, 100, -1, "GBF"},
    {C2, 118, 12, nullptr}, // VgbfLCD
    {C2, 136, 13, nullptr}, // VgbfSynchro
    {C2, 154, 14, nullptr}, // VgbfDecal
    {C2, 172, 15, nullptr}, // VgbfAll
    {C3, 4, -1, "Génératrice de bicyclette"},
    {C3, 22, 18, nullptr}, // VDynamoLCD
    {C3, 40, 19, nullptr}, // VDynamoAll
    {C3, 64, -1, "Montages de redressement"},
    {C3, 82, 16, nullptr},  // VDiode
    {C3, 100, 17, nullptr}, // VTension
    {C3, 124, -1, "Piles et alimentations"},
    {C3, 142, 20, nullptr}, // VContAll
};

} // namespace

// Builds the notebook, hardware page first and statement page second, covering y 4 to 232. Below
// it, at y 238, sits a row of six buttons inside the fixed 268-pixel height.
void TBuildF::CreerComposants() {
    Classeur = new QTabWidget(this);
    Classeur->setGeometry(4, 4, 480, 228);
    CreerPageMateriel();

    PageEnonce = new QWidget;
    EnonceMemo = new QPlainTextEdit(PageEnonce);
    EnonceMemo->setGeometry(4, 4, 466, 190);
    // The statement uses 12-pixel Arial instead of the panel font, with no wrapping and both
    // scroll bars always shown.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    EnonceMemo->setFont(arial);
    EnonceMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    EnonceMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EnonceMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DonnerFondListe(EnonceMemo, p_.Etat().CouleurFondListe);
    Classeur->addTab(PageEnonce, QStringLiteral(" Enoncé de l'exercice  "));

    // Every button sits on the same row with the same height; only x and width change. The last
    // one ends at 484, the notebook's right edge (4 + 480).
    auto bouton = [this](const QString& texte, int x, int w) {
        auto* b = new QPushButton(texte, this);
        b->setGeometry(x, 238, w, 26);
        return b;
    };
    NouveauBout = bouton(QStringLiteral("&Nouveau"), 4, 72);
    OuvrirBout = bouton(QStringLiteral("&Ouvrir"), 80, 72);
    EnregistrerSousBout = bouton(QStringLiteral("Enregistrer &sous"), 156, 108);
    EnregistrerBout = bouton(QStringLiteral("&Enregistrer"), 268, 82);
    AideBout = bouton(QStringLiteral("&Aide"), 354, 62);
    FermerBout = bouton(QStringLiteral("&Fermer"), 420, 64);
}

void TBuildF::CreerPageMateriel() {
    PageMateriel = new QWidget;
    for (const Element& e : Elements) {
        if (e.drapeau < 0) {
            // A heading is an underlined label in the page's font, placed at its position without
            // a fixed size.
            auto* titre = new QLabel(QString::fromUtf8(e.titre), PageMateriel);
            QFont f = titre->font();
            f.setUnderline(true);
            titre->setFont(f);
            titre->move(e.x, e.y);
            continue;
        }
        // The flag index selects both the description and the slot in Cases. The box at slot i
        // therefore shows flag i's label, and LireCases writes it to Droits[i].
        const auto i = static_cast<std::size_t>(e.drapeau);
        const std::string_view libelle = DescriptionsDrapeaux[i].libelle;
        auto* c = new QCheckBox(QString::fromUtf8(libelle.data(), static_cast<qsizetype>(libelle.size())),
                                PageMateriel);
        // The object name is the flag's name read as Latin-1, so each box can be found by that
        // name.
        c->setObjectName(QString::fromLatin1(DescriptionsDrapeaux[i].nom.data(),
                                             static_cast<qsizetype>(DescriptionsDrapeaux[i].nom.size())));
        c->setGeometry(e.x + 4, e.y, 154, 18);
        Cases[i] = c;
    }
    // The label and the two buttons fill the free space in the third column, below its last box at
    // y 142.
    CasesLab = new QLabel(QStringLiteral("Cases sélectionnées"), PageMateriel);
    CasesLab->move(C3, 166);
    AucuneBout = new QPushButton(QStringLiteral("A&ucune"), PageMateriel);
    AucuneBout->setGeometry(C3, 182, 66, 22);
    ToutesBout = new QPushButton(QStringLiteral("&Toutes"), PageMateriel);
    ToutesBout->setGeometry(C3 + 72, 182, 66, 22);
    Classeur->addTab(PageMateriel, QStringLiteral(" Paramètres du matériel "));
}

} // namespace ulka
