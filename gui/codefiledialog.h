#pragma once

#include <QString>

class QWidget;

// Asks for a code file to import (.html, .htm, .txt, or any file), starting
// in the folder a code file was last imported from, else at home, and
// remembers the folder of the file chosen. The converter's 导入代码 and the
// design window's 从代码新建 share that folder: both read the code a shop
// carries. The empty text when the seller cancelled.
QString chooseCodeFileToImport(QWidget *owner);
