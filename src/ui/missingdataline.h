#pragma once

#include <QLabel>

#include <functional>

// The red line at the foot of a form window that says, in one Italian
// sentence, what the work lacks for the form to print in full ("lblmancanti").
// The form decides the sentence; the window refreshes it whenever what it
// depends on may have changed (the window coming to the front, a box that
// chooses what prints).
class MissingDataLine final : public QLabel {
    Q_OBJECT
public:
    // `place` in twips, within `parent`.
    MissingDataLine(std::function<QString()> missing, const QRect& place, QWidget* parent);

    void refresh();

private:
    std::function<QString()> m_missing;
};
