#include "gui/dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

class QtDialogs final : public Dialogs {
public:
    void showError(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
    }

    void showInformation(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
        box.exec();
    }

    std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial) override
    {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    QString chooseFileToOpen(QWidget *owner, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
    }

    void openAddress(const QString &address) override
    {
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
    }
};

QtDialogs qtDialogs;
Dialogs *installed = nullptr;

} // namespace

Dialogs &Dialogs::current()
{
    return installed ? *installed : qtDialogs;
}

void Dialogs::install(Dialogs *dialogs)
{
    installed = dialogs;
}
