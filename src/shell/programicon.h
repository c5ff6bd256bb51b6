#pragma once

#include <QIcon>
#include <QPixmap>

// The program's picture: a small building over a seismic trace, drawn at any
// size so it stays sharp in the title bar and in the information window.
QPixmap programPicture(int size);
QIcon programIcon();
