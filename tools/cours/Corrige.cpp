/*
 * Builds the answer sheet as one HTML string: a fixed header with an A4 two-column stylesheet,
 * then an h2 per session, a numbered h3 per exercise and one list item per expected answer. Every
 * text taken from the sessions goes through the escaping helper before it is inserted.
 */
#include "Corrige.h"

namespace ulka {

namespace {

// Escapes markup characters so that titles and answers cannot break the page's tags.
QString Html(const QString& t) {
    return t.toHtmlEscaped();
}

} // namespace

QString PageCorrige(const std::vector<SeanceCours>& seances) {
    QString h;
    h += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Ulka – corrigé des séances de départ</title>\n<style>\n"
        "@page { size: A4; margin: 10mm; }\n"
        "body { font-family: sans-serif; font-size: 8pt; line-height: 1.2; margin: 0; }\n"
        "h1 { font-size: 11pt; margin: 0 0 2pt 0; }\n"
        "p.note { margin: 0 0 4pt 0; font-style: italic; }\n"
        "div.colonnes { column-count: 2; column-gap: 8mm; }\n"
        "h2 { font-size: 9.5pt; margin: 4pt 0 2pt 0; border-bottom: 1px solid #888; }\n"
        "h3 { font-size: 8.5pt; margin: 3pt 0 1pt 0; }\n"
        "ul { margin: 0; padding-left: 10pt; }\n"
        "li { margin: 0; break-inside: avoid; }\n"
        "span.valeur { font-weight: bold; }\n"
        "span.detail { color: #444; }\n"
        "</style>\n</head>\n<body>\n"
        "<h1>Ulka – corrigé des séances de départ</h1>\n"
        "<p class=\"note\">Valeurs lues sur l'écran de l'oscilloscope (écran de 250 × 200 points, 10 × 8 "
        "divisions). Une lecture à un cinquième de division près est juste.</p>\n"
        "<div class=\"colonnes\">\n");
    for (const SeanceCours& s : seances) {
        h += QStringLiteral("<h2>%1</h2>\n").arg(Html(s.titre));
        // Numbering restarts in each session; the pre-increment makes the first exercise "1.".
        int n = 0;
        for (const ExerciceCours& e : s.exercices) {
            h += QStringLiteral("<h3>%1. %2</h3>\n<ul>\n").arg(++n).arg(Html(e.contenu.titre));
            for (const ReponseAttendue& r : e.contenu.reponses) {
                // Both strings are filled in one arg call, so a "%2" inside the escaped question
                // is not replaced a second time.
                h += QStringLiteral("<li>%1 : <span class=\"valeur\">%2</span>")
                         .arg(Html(r.question), Html(r.valeurTexte));
                // An empty detail adds nothing, which leaves just "question : value".
                if (!r.detail.isEmpty())
                    h += QStringLiteral(" <span class=\"detail\">(%1)</span>").arg(Html(r.detail));
                h += QStringLiteral("</li>\n");
            }
            h += QStringLiteral("</ul>\n");
        }
    }
    // Closes the two-column div opened in the header.
    h += QStringLiteral("</div>\n</body>\n</html>\n");
    return h;
}

} // namespace ulka
