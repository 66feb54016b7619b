#include "gui/converter/convertertool.h"

#include "gui/converter/tfrmtonglan3.h"

Tfrmtonglan3 *openConverterTool(QWidget *mainWindow)
{
    auto *converter = new Tfrmtonglan3(mainWindow);
    converter->setWindowFlag(Qt::Window);
    converter->setAttribute(Qt::WA_DeleteOnClose);
    converter->show();
    return converter;
}
