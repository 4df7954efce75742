/*
 * A help window showing the compiled-in help pages in a QTextBrowser. The navigator's history
 * signals enable the back and forward buttons, and its sourceChanged signal sets the window title.
 * AfficherSujet turns a topic name into its page through SujetsAide.
 */
#include "shell/aide/TAideF.h"

#include "controls/FenetreBanc.h"
#include "shell/aide/SujetsAide.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ulka {

namespace {

// Kept to what Qt's rich text understands; readable at the default font.
const char* const FeuilleDeStyle = R"(
h1 { color: #1f3f7a; font-size: x-large; }
h2 { color: #1f3f7a; font-size: large; margin-top: 14px; }
h3 { color: #333333; }
a { color: #1a56b0; }
td, th { padding: 3px; }
th { background-color: #dde5f2; }
.exemple { background-color: #fdf8e1; }
.nav { color: #555555; }
)";

} // namespace

TAideF::TAideF(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Registers the compiled-in pages before any of them is loaded.
    InitialiserRessourcesAide();
    setObjectName(QStringLiteral("AideF"));
    setWindowTitle(QStringLiteral("Aide d'Ulka"));
    PreparerFenetreBanc(*this);
    resize(640, 560);

    precedentBout_ = new QPushButton(QStringLiteral("&Précédent"), this);
    suivantBout_ = new QPushButton(QStringLiteral("&Suivant"), this);
    sommaireBout_ = new QPushButton(QStringLiteral("S&ommaire"), this);
    fermerBout_ = new QPushButton(QStringLiteral("&Fermer"), this);
    precedentBout_->setToolTip(QStringLiteral(" Revenir à la page précédente"));
    suivantBout_->setToolTip(QStringLiteral(" Aller à la page suivante"));
    sommaireBout_->setToolTip(QStringLiteral(" Revenir au sommaire de l'aide"));
    fermerBout_->setToolTip(QStringLiteral(" Fermer l'aide"));
    // Both history buttons start disabled; backwardAvailable and forwardAvailable enable them once
    // there is a page to go to.
    precedentBout_->setEnabled(false);
    suivantBout_->setEnabled(false);
    for (QPushButton* b : {precedentBout_, suivantBout_, sommaireBout_, fermerBout_})
        b->setAutoDefault(false);

    navigateur_ = new QTextBrowser(this);
    navigateur_->setObjectName(QStringLiteral("Navigateur"));
    // Links are followed inside the browser. External links are not handed to the desktop.
    navigateur_->setOpenLinks(true);
    navigateur_->setOpenExternalLinks(false);
    navigateur_->document()->setDefaultStyleSheet(QString::fromLatin1(FeuilleDeStyle));
    // Relative names in the pages resolve against the resource folder ":/aide".
    navigateur_->setSearchPaths({QStringLiteral(":/aide")});

    auto* barre = new QHBoxLayout;
    barre->addWidget(precedentBout_);
    barre->addWidget(suivantBout_);
    barre->addWidget(sommaireBout_);
    barre->addStretch(1);
    barre->addWidget(fermerBout_);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(6, 6, 6, 6);
    colonne->addLayout(barre);
    colonne->addWidget(navigateur_, 1);

    connect(precedentBout_, &QPushButton::clicked, navigateur_, &QTextBrowser::backward);
    connect(suivantBout_, &QPushButton::clicked, navigateur_, &QTextBrowser::forward);
    connect(sommaireBout_, &QPushButton::clicked, this, [this] { AfficherSujet(SujetSommaire); });
    connect(fermerBout_, &QPushButton::clicked, this, &QWidget::close);
    connect(navigateur_, &QTextBrowser::backwardAvailable, precedentBout_, &QPushButton::setEnabled);
    connect(navigateur_, &QTextBrowser::forwardAvailable, suivantBout_, &QPushButton::setEnabled);
    // Every page change, by link, by history step or by AfficherSujet, goes through SourceChangee
    // to update the title.
    connect(navigateur_, &QTextBrowser::sourceChanged, this, &TAideF::SourceChangee);
}

void TAideF::AfficherSujet(const QString& sujet) {
    const QUrl page = PageDuSujet(sujet);
    // Asking again for the page on show keeps the history clean.
    if (navigateur_->source() != page)
        navigateur_->setSource(page);
    else
        navigateur_->scrollToAnchor(QString());
}

// Returns an empty string when the page shown lies outside the help.
QString TAideF::SujetCourant() const {
    return SujetDeLaPage(navigateur_->source());
}

// The title gains " - " and the topic's title only for a page of the help; any other page leaves
// the plain title.
void TAideF::SourceChangee(const QUrl& page) {
    const QString sujet = SujetDeLaPage(page);
    QString titre = QStringLiteral("Aide d'Ulka");
    for (const SujetAide& s : SujetsAide())
        if (s.nom == sujet) titre += QStringLiteral(" - ") + s.titre;
    setWindowTitle(titre);
}

// Escape closes the window; every other key goes to QWidget's own handling.
void TAideF::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

} // namespace ulka
