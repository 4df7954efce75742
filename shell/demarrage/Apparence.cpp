#include "Apparence.h"

#include <QApplication>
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
};

} // namespace

void AppliquerApparence(QApplication& application) {
    application.setStyle(new StyleUlka);
    // The knobs' lit bevels read against the grey of bench instrument panels.
    QPalette palette = application.palette();
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(192, 192, 192));
    application.setPalette(palette);
}

} // namespace ulka
