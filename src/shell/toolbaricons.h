#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the toolbar buttons, drawn as vectors in one consistent
// style so they stay legible at the strip's small size. `name` is the button's
// objectName ("imgnuovo", ...); a form's button shows its model's letters.
QPixmap toolbarPicture(const QString& name, const QString& modelLabel, const QSize& size,
                       qreal devicePixelRatio = 1.0);
