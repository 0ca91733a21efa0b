// A menu bar whose titles all stay on it at its fixed height, in any face.

#include "MenuBar.h"

#include "CaptionStyle.h"

TMenuBar::TMenuBar(int height, QWidget *parent)
    : QMenuBar(parent)
{
    setFixedHeight(height);
    setStyle(TCaptionStyle::instance());
}
