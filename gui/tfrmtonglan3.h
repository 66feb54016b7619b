#pragma once

#include "banner/bannerconverter.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Tfrmtonglan3;
}

// The full-width banner converter window ("通栏模块"): edition, block width and
// height, the derived converted height, the code to convert, and the button
// that converts it and copies the banner code.
class Tfrmtonglan3 : public QWidget {
    Q_OBJECT

public:
    explicit Tfrmtonglan3(QWidget *parent = nullptr);
    ~Tfrmtonglan3() override;

    // The output area: the last result, the source of the clipboard copy.
    const QString &mmo2() const { return m_mmo2; }

    // The fields written as a person would: each write runs the field's
    // change handler when the text really changes, and errors raised by the
    // handlers reach the caller.
    void selectEdition(ShopEdition edition);
    void setCode(const QString &code);
    void setWidthText(const QString &width);
    void setHeightText(const QString &height);

    // Handlers, named after their control and event.
    void FormCreate();
    void btn1Click();
    void edt2Change();
    void edt3Click();
    void lbl7Click();
    void N2Click();
    void N3Click();
    void btn3Click();

private:
    void wire();
    std::optional<ShopEdition> selectedEdition() const;

    std::unique_ptr<Ui::Tfrmtonglan3> ui;
    QString m_height;   // the height text edt3 last followed
    QString m_mmo2 = QStringLiteral("哈哈，傻眼了吧！你肯定没选店铺类型~");
};
