#include "Apparence.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

namespace ulka {

namespace {

class StyleUlka : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 400;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
    // Disabled captions are engraved in the panel: a white copy one pixel down and right under the grey
    // text, as on the classic desktop.
    void drawItemText(QPainter* peintre, const QRect& zone, int drapeaux, const QPalette& palette, bool actif,
                      const QString& texte, QPalette::ColorRole role) const override {
        if (!actif && !texte.isEmpty()) {
            peintre->save();
            peintre->setPen(palette.color(QPalette::Disabled, QPalette::Light));
            peintre->drawText(zone.translated(1, 1), drapeaux, texte);
            peintre->restore();
        }
        QProxyStyle::drawItemText(peintre, zone, drapeaux, palette, actif, texte, role);
    }
};

} // namespace

void AppliquerApparence(QApplication& application) {
    application.setStyle(new StyleUlka);
    // The knobs' lit bevels read against the grey of bench instrument panels.
    QPalette palette = application.palette();
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(192, 192, 192));
    // Disabled text: a dark grey engraved with white, readable on the panel grey yet plainly disabled.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    application.setPalette(palette);
}

} // namespace ulka
