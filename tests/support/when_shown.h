#pragma once
// Drives modal dialogs in QtTest programs: a dialog opened by exec() is only reachable from a
// timer that fires inside its event loop.

#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace carteo::test {

// Runs `act` on the modal dialog of type W once it shows; `act` ends by closing it. A dialog that a
// failed check left open is cancelled, and one of another type too, so a failing test never waits
// forever.
template <class W>
void WhenShown(std::function<void(W*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* top = QApplication::activeModalWidget();
    if (auto* shown = qobject_cast<W*>(top)) {
      act(shown);
      if (shown->isVisible()) shown->reject();
      return;
    }
    if (auto* other = qobject_cast<QDialog*>(top)) other->reject();
    QFAIL("the expected dialog did not show");
  });
}

// The font dialog's button that opens the colour chooser.
inline QPushButton* ColorButton(QFontDialog* fonts) {
  for (auto* button : fonts->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("&Color...")) return button;
  }
  return nullptr;
}

}  // namespace carteo::test
