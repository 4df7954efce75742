/*
 * Shows the tips of the day one at a time in a modal tool dialog. The list is read from a text
 * resource at each showing, and the current index and the start-up choice live in the shared
 * preferences. The browse buttons wrap around the list. Closing moves the index on and saves the
 * check box before dropping the list. A painted frame lies under the labels, whose backgrounds
 * take the frame's colour so they blend into it.
 */
#include "TTipF.h"

#include "shell/petites/Centrage.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "shell/petites/LignesTexte.h"
#include "shell/reglages/Preferences.h"
#include "shell/utilitaires/CocheSansClic.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace ulka {

namespace {

// The frame with its heading and the picture that follows the check box.
class BoiteAstuce : public QWidget {
  public:
    BoiteAstuce(QColor fond, const QCheckBox* croix, QWidget* parent)
        : QWidget(parent), fond_(fond), croix_(croix),
          images_(ImageTransparente(QStringLiteral("astuce"), fond)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(fond_);
        p.drawRect(0, 0, width() - 1, height() - 1);
        // Takes the left half of the strip when the box is ticked and the half starting at x 19
        // when it is not. A click on the box repaints this widget through the connection made in
        // TTipF.
        const int gauche = croix_->isChecked() ? 0 : 19;
        p.drawPixmap(QRect(4, 4, 19, 17), images_, QRect(gauche, 0, 19, 17));
        QFont titre(QStringLiteral("Arial"));
        titre.setPixelSize(16); // 12 points
        titre.setBold(true);
        p.setFont(titre);
        p.setPen(Qt::black);
        p.drawText(26, 5 + p.fontMetrics().ascent(), QStringLiteral("Le saviez vous..."));
    }

  private:
    QColor fond_;
    const QCheckBox* croix_;
    QPixmap images_; // two 19 x 17 pictures: ticked, then unticked
};

} // namespace

TTipF::TTipF(Preferences& prefs, Couleur fondListe, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prefs_(prefs) {
    setWindowTitle(QStringLiteral(" Astuce du jour"));
    PreparerFenetreBanc(*this);
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(328, 173);
    // The Couleur is turned into a QColor once, and the frame and both labels take it.
    const QColor fond = QColor::fromRgb(VersQRgb(fondListe));

    TipCroix =
        new QCheckBox(QStringLiteral(" Toujours afficher cette boîte de dialogue au démarrage."), this);
    TipCroix->setGeometry(12, 120, 310, 18);
    tipBox = new BoiteAstuce(fond, TipCroix, this);
    tipBox->setGeometry(14, 8, 300, 107);

    // Each label fills its rectangle with the frame's colour, so where it lies over the frame it
    // matches it instead of showing the dialog's own background.
    auto etiquette = [&](QLabel* l) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, fond);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setAutoFillBackground(true);
    };
    TipLab = new QLabel(this);
    TipLab->setGeometry(23, 35, 281, 70);
    TipLab->setWordWrap(true);
    TipLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette(TipLab);
    NumeroLab = new QLabel(this);
    // The label is only placed here: its size comes from adjustSize each time its text changes.
    NumeroLab->move(220, 19);
    NumeroLab->setFont(PolicePanneau(9));
    etiquette(NumeroLab);

    CloseBout = new QPushButton(QStringLiteral("&Quitter"), this);
    CloseBout->setGeometry(11, 144, 67, 23);
    PredBout = new QPushButton(QStringLiteral("Astuce &précédente"), this);
    PredBout->setGeometry(83, 144, 115, 23);
    Nextbout = new QPushButton(QStringLiteral("Astuce &suivante"), this);
    Nextbout->setGeometry(203, 144, 115, 23);
    Nextbout->setDefault(true);

    connect(CloseBout, &QPushButton::clicked, this, &TTipF::close);
    connect(PredBout, &QPushButton::clicked, this, &TTipF::PredBoutClick);
    connect(Nextbout, &QPushButton::clicked, this, &TTipF::NextboutClick);
    // The painted picture follows the box only on a user click; a state set in code needs its own
    // update.
    connect(TipCroix, &QCheckBox::clicked, tipBox, qOverload<>(&QWidget::update));
}

void TTipF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    // The list is read afresh at each showing, since done empties it.
    astuces_ = TexteRessource(QStringLiteral("astuces"));
    CocheSansClic(TipCroix, prefs_.TipFlag);
    // The box's state has just been set from the preferences, so the picture is repainted to match
    // it.
    tipBox->update();
    // A stored index outside the list (never written by the program itself) starts again at the first tip.
    if (prefs_.TipIndex < 0 || prefs_.TipIndex >= astuces_.size()) prefs_.TipIndex = 0;
    AfficherAstuce();
    Nextbout->setFocus();
}

void TTipF::AfficherAstuce() {
    if (astuces_.isEmpty()) {
        TipLab->clear();
        NumeroLab->clear();
        return;
    }
    TipLab->setText(astuces_.at(prefs_.TipIndex));
    // Numbers shown are one-based: index 0 of 12 tips reads as number 1 of 12.
    NumeroLab->setText(QStringLiteral("Astuce n° %1 sur %2").arg(prefs_.TipIndex + 1).arg(astuces_.size()));
    NumeroLab->adjustSize();
}

void TTipF::NextboutClick() {
    if (astuces_.isEmpty()) return;
    // Wraps around: with 12 tips, index 11 goes to 0; any other index moves one step on.
    prefs_.TipIndex = prefs_.TipIndex + 1 >= astuces_.size() ? 0 : prefs_.TipIndex + 1;
    AfficherAstuce();
}

void TTipF::PredBoutClick() {
    if (astuces_.isEmpty()) return;
    prefs_.TipIndex =
        prefs_.TipIndex <= 0 ? static_cast<std::int32_t>(astuces_.size()) - 1 : prefs_.TipIndex - 1;
    AfficherAstuce();
}

void TTipF::done(int resultat) {
    // Closing by any means moves on to the following tip for the next showing.
    NextboutClick();
    prefs_.TipFlag = TipCroix->isChecked();
    // The list is read again by showEvent, so the resource is taken anew each time the dialog
    // opens.
    astuces_.clear();
    QDialog::done(resultat);
}

} // namespace ulka
