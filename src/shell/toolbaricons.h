#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the toolbar buttons, drawn as vectors in one consistent
// style so they stay legible at the strip's small size. `name` is the button's
// objectName ("imgnuovo", "Image3", ...).
QPixmap toolbarPicture(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);
