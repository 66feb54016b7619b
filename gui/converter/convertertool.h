#pragma once

class QWidget;
class Tfrmtonglan3;

// 工具 > 通栏转换: a new banner converter window beside the main window, for
// any code the seller pastes or imports. It is not modal, each command opens
// one more, and each goes when it is closed or with the main window.
Tfrmtonglan3 *openConverterTool(QWidget *mainWindow);
