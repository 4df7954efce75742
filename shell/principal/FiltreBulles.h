#pragma once
// Hints (tool tips) on or off by window group: the main window and the editors follow one preference,
// the oscilloscope and the instrument windows another. Installed on the application.

#include <QObject>

#include <functional>

class QWidget;

namespace ulka {

class FiltreBulles : public QObject {
  public:
    // `montrer(fenetre)` says whether hints show in that top-level window.
    explicit FiltreBulles(std::function<bool(const QWidget*)> montrer, QObject* parent = nullptr)
        : QObject(parent), montrer_(std::move(montrer)) {}

  protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

  private:
    std::function<bool(const QWidget*)> montrer_;
};

} // namespace ulka
