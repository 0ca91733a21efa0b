#pragma once

class QWidget;

/// Names the program for the desktop and gives its windows the coin as their icon.
void prepareApplication();

/// Shows the window in the middle of its screen's free area.
void showCentred(QWidget &window);
