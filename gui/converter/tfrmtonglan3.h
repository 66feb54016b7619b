#pragma once

#include "banner/bannerconverter.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Tfrmtonglan3;
}
class ConverterPreview;

// The full-width banner converter window ("通栏模块"): edition, block width and
// height, the derived converted height, the code to convert, and the button
// that converts it and copies the banner code.
class Tfrmtonglan3 : public QWidget {
    Q_OBJECT

public:
    explicit Tfrmtonglan3(QWidget *parent = nullptr);
    ~Tfrmtonglan3() override;

    // The last result, the text copied to the clipboard.
    const QString &output() const { return m_output; }

    // The fields written as a person would, for the window's tests: each
    // write runs the field's change handler when the text really changes, and
    // errors raised by the handlers reach the caller.
    void selectEdition(ShopEdition edition);
    void setCode(const QString &code);
    void setWidthText(const QString &width);
    void setHeightText(const QString &height);
    // The status line below the fields: what the window last did, or why it
    // opened without the design's code.
    void showStatus(const QString &text);
    QString status() const;
    // 【重要】转化并提取代码: converts the code and copies the banner.
    void convertAndCopy();
    // 预览一下: converts the code as 转换 does, copies nothing, and shows the
    // result in the converter's preview window.
    void previewConvertedCode();
    // The preview window, made by the first 预览一下; null before.
    ConverterPreview *preview() const { return m_preview; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What the controls and menu commands do; wire() connects them.
    void followHeight();   // 版块高度 changed: the converted height follows
    void explainConvertedHeight();   // 转化后高度 clicked
    void explainGarbledCode();   // the note on garbled code clicked
    void pasteCode();   // 贴入
    void clearCode();   // 清空
    void importCodeFromFile();   // 导入代码

    void wire();
    void placeOnScreen();
    std::optional<ShopEdition> selectedEdition() const;
    // What the fields convert to now; the last result when no edition is chosen.
    QString convertedCode() const;

    std::unique_ptr<Ui::Tfrmtonglan3> ui;
    ConverterPreview *m_preview = nullptr;   // owned by this window
    bool m_placed = false;   // sized and placed on its screen at the first show
    QString m_height;   // the height text the converted height last followed
    QString m_output = QStringLiteral("哈哈，傻眼了吧！你肯定没选店铺类型~");
};
