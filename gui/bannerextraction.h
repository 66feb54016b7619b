#pragma once

#include <QString>

class QWidget;

// "提取": puts the composed code on the clipboard, unchanged for the shop sign
// (scene 0) or converted into a full-width banner for the shop's edition
// (scene 1, edition 0 professional, 1 Tmall, 2 basic, other: professional),
// then confirms. Raises the converter's conversion error, leaving the
// clipboard as it was.
void extractCode(QWidget *mainWindow, const QString &code, int scene, int edition, const QString &width,
                 const QString &height);
