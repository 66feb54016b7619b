#pragma once

class DesignDocument;
class DesignModel;
class QWidget;

// 设计 > 从代码新建... and 从剪贴板新建: a new design made from the search-box
// code that a shop already carries, in the window that asks.
//
// Each first asks about changes of the design shown (as 新建 and 打开 do),
// and does nothing more once the seller cancels. The file is read as the
// converter's 导入代码 reads a code file (any encoding it knows). The new
// design has no file and counts as changed until it is saved; it is one step
// of the history, as 新建 is: 撤销 brings back the design shown before, not
// its file. Text that is not search-box code raises one error naming the
// file or the clipboard and the first part that did not match; the design
// shown stays as it is.
//
// `window` is the window that asks. True when the model holds the new
// design: the window then shows its preview.
bool newDesignFromCodeFile(QWidget *window, DesignDocument &document, DesignModel &model);
bool newDesignFromClipboard(QWidget *window, DesignDocument &document, DesignModel &model);
